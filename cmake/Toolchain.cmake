# The compiler, its warnings and the sanitizers: the same for every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Euchre needs clang 19 or later: g++ 12 destroys the temporaries of a co_await twice. "
        "Run scripts/setup, then configure with `cmake --preset release`.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 ${CCACHE})
endif()

add_compile_options(
    -pthread -ffp-contract=off "SHELL:-Xclang -fno-pch-timestamp"
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wold-style-cast -Wnon-virtual-dtor
    -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-designated-field-initializers)
add_link_options(-pthread -fuse-ld=lld-19)

set(EUCHRE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(EUCHRE_SANITIZERS)
    add_compile_options(-fsanitize=${EUCHRE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -gline-tables-only)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${EUCHRE_SANITIZERS})
endif()
