# The precompiled header holds outside headers only, so that no edit of ours rebuilds it.
set(COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <numeric> <optional> <random> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_layer(name FOLDERS folder... [ON lower_layer...] [OPTIMISED])
# A library of every source in the folders. Its include path is a folder of links to those folders alone, so an
# include that points up the layers, or across to a layer that it does not stand on, does not compile.
function(add_layer name)
    cmake_parse_arguments(LAYER "OPTIMISED" "" "FOLDERS;ON" ${ARGN})
    set(links "${CMAKE_BINARY_DIR}/layers/${name}")
    file(MAKE_DIRECTORY "${links}")
    set(sources "")
    foreach(folder IN LISTS LAYER_FOLDERS)
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${folder}" "${links}/${folder}" SYMBOLIC)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT "${links}/empty.cpp" CONTENT "")
        set(sources "${links}/empty.cpp")
    endif()

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${links}")
    target_link_libraries(${name} PUBLIC ${LAYER_ON} fmt)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
    if(LAYER_OPTIMISED AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT CORVENLY_SANITIZERS)
        target_compile_options(${name} PRIVATE -O2)
    endif()
endfunction()
