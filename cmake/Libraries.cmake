find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)

pkg_check_modules(ENGINE REQUIRED IMPORTED_TARGET sdl2 glesv2 egl bullet pangocairo)
# The network library is loaded at the first request, so only its header is needed here.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(FRAMEWORK REQUIRED IMPORTED_TARGET libzip)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::ENGINE box2d::box2d Threads::Threads ${CMAKE_DL_LIBS})
target_include_directories(engine_libraries INTERFACE ${CURL_INCLUDE_DIRS})

add_library(framework_libraries INTERFACE)
target_link_libraries(framework_libraries INTERFACE PkgConfig::FRAMEWORK Threads::Threads)
