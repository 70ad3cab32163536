if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "g++ ${CMAKE_CXX_COMPILER_VERSION} destroys the temporaries of a co_await twice. "
                        "Build with Clang 16: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# Exported symbols put function names into the log's stack traces.
set(CMAKE_ENABLE_EXPORTS ON)

# Without contraction, game arithmetic gives the same numbers on every processor.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=lld)
add_compile_definitions(WUMBLETS_DEVELOPMENT=$<BOOL:${WUMBLETS_DEVELOPMENT}>)

set(WUMBLETS_SANITIZE "" CACHE STRING "The sanitizers to build with, as -fsanitize= takes them")
if(WUMBLETS_DEVELOPMENT)
    if(NOT WUMBLETS_SANITIZE)
        set(WUMBLETS_SANITIZE address,undefined)
    endif()
    # The standard library checks its containers' indices and preconditions.
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
if(WUMBLETS_SANITIZE)
    set(sanitizers -fsanitize=${WUMBLETS_SANITIZE} -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer)
    add_link_options(${sanitizers})
endif()

# Relative paths let every checkout on a machine share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
