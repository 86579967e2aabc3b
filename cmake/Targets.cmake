# How the project's libraries and programs are declared.

set(PRECOMPILED_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <set> <span> <stop_token> <string> <unordered_map> <variant> <vector>
    <boost/describe.hpp> <boost/mp11.hpp> <fmt/format.h> <nlohmann/json.hpp>)

# A target that only compiles the given headers, for other targets to reuse.
function(add_precompiled_headers name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

add_precompiled_headers(precompiled ${PRECOMPILED_HEADERS})

# Every source file below a folder, except a program's entry point.
function(list_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<folder> [HOT] [ON <layer>...] [USES <library>...]): one folder as one static library.
# A HOT layer runs on every frame, so it is optimised even under the sanitizers.
function(add_layer name)
    cmake_parse_arguments(LAYER "HOT" "" "ON;USES" ${ARGN})
    list(TRANSFORM LAYER_ON REPLACE ".+" "$<TARGET_NAME:\\0>")  # a bare "debug" is a keyword to target_link_libraries
    set_property(GLOBAL APPEND PROPERTY EUCHRE_LAYERS ${name})
    list_sources(sources ${name})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${LAYER_ON} PRIVATE ${LAYER_USES})
    if(LAYER_HOT AND EUCHRE_SANITIZERS)
        target_compile_options(${name} PRIVATE -O1)
    endif()
    if(LAYER_HOT)  # its flags differ from those of the shared precompiled header
        target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# add_program(<name> <main.cpp> <library>...)
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
