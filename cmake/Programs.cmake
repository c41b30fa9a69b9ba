# add_program(name FOLDER folder [EXCLUDE regex] LINK library...): a program of every source in the folder but those
# the expression matches.
function(add_program name)
    cmake_parse_arguments(PROGRAM "" "FOLDER;EXCLUDE" "LINK" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${PROGRAM_FOLDER}/*.cpp")
    if(PROGRAM_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${PROGRAM_EXCLUDE}")
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE "${CMAKE_SOURCE_DIR}/${PROGRAM_FOLDER}")
    target_link_libraries(${name} PRIVATE ${PROGRAM_LINK})
    add_dependencies(${name} baked_resources)
endfunction()

add_executable(corvenly src/app/main.cpp)
target_link_libraries(corvenly PRIVATE app)
add_dependencies(corvenly baked_resources)

# The test driver serves its own program, the benchmark and the tests.
file(GLOB_RECURSE driver_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/playtest/driver/*.cpp")
add_library(driver STATIC ${driver_sources})
target_include_directories(driver PUBLIC "${CMAKE_SOURCE_DIR}/tools/playtest")
target_link_libraries(driver PUBLIC app)
target_precompile_headers(driver PRIVATE ${COMMON_HEADERS})
add_executable(playtest tools/playtest/main.cpp)
target_link_libraries(playtest PRIVATE driver)
add_dependencies(playtest baked_resources)

# The one way the tests and the benchmark start the project's programs and the tools they drive.
add_library(process STATIC tests/support/Process.cpp)
target_include_directories(process PUBLIC "${CMAKE_SOURCE_DIR}/tests")
target_link_libraries(process PUBLIC engine)

add_program(bench FOLDER tools/bench LINK driver process box2d::box2d)

add_program(gallery FOLDER tools/gallery LINK content)

find_package(GTest REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_program(corvenly_tests FOLDER tests EXCLUDE "/support/Process\\.cpp$"
            LINK driver process framework_libraries GTest::gmock_main PkgConfig::HTTPLIB)
target_precompile_headers(corvenly_tests PRIVATE ${COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(corvenly_tests PRIVATE -O0)
# Compares half a million pixels a picture, at every stop of the tour.
set_source_files_properties(tests/support/PathComparison.cpp PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)

enable_testing()
include(GoogleTest)
gtest_discover_tests(corvenly_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
