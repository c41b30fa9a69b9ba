# add_program(name FOLDER folder LINK library...): a program of every source in the folder.
function(add_program name)
    cmake_parse_arguments(PROGRAM "" "FOLDER" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${PROGRAM_FOLDER}/*.cpp")
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/${PROGRAM_FOLDER}")
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINK})
    add_dependencies(${name} baked_resources)
endfunction()

add_program(bench FOLDER tools/bench LINK app box2d::box2d)

add_program(gallery FOLDER tools/gallery LINK content)

find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_program(corvenly_tests FOLDER tests LINK app framework_libraries GTest::gmock_main PkgConfig::HTTPLIB)
target_precompile_headers(corvenly_tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(corvenly_tests PRIVATE -O0)

enable_testing()
include(GoogleTest)
gtest_discover_tests(corvenly_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
