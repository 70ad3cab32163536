find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Makes the installed library `module` available as the target PkgConfig::<name>.
macro(wumblets_find_library name module)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
endmacro()

# Adds the library for the current folder of src/, made of every source below it.
#
#   wumblets_add_package(Name [USES package...] [PUBLIC library...] [PRIVATE library...] [EXCLUDE file...])
#
# Types register themselves from static initializers, which a linker drops from an archive when nothing refers to
# them. So whoever links the package gets the whole of it.
function(wumblets_add_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PUBLIC;PRIVATE;EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(REMOVE_ITEM sources ${arg_EXCLUDE} "")

    add_library(${name}Archive STATIC ${sources})
    set_target_properties(${name}Archive PROPERTIES OUTPUT_NAME ${name})
    target_include_directories(${name}Archive PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name}Archive PUBLIC ${arg_USES} ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}Archive>")
endfunction()
