# Makes the folder TO a copy of the folder FROM, touching only the files that differ.
#
#   cmake -DFROM=folder -DTO=folder -P MirrorFolder.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE copies RELATIVE ${TO} ${TO}/*)
foreach(name IN LISTS copies)
    if(NOT EXISTS ${FROM}/${name})
        file(REMOVE ${TO}/${name})
    endif()
endforeach()

file(GLOB_RECURSE originals RELATIVE ${FROM} ${FROM}/*)
foreach(name IN LISTS originals)
    cmake_path(GET name PARENT_PATH folder)
    file(MAKE_DIRECTORY ${TO}/${folder})
    file(COPY_FILE ${FROM}/${name} ${TO}/${name} ONLY_IF_DIFFERENT)
endforeach()
