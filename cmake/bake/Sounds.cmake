# Synthesises every sound of resources/sounds into baked/Audio. The baker is never built with sanitizers: it runs in
# every build, and no part of it ships.
file(GLOB baker_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/baker/*.cpp")
add_executable(baker ${baker_sources})
target_compile_options(baker PRIVATE -O2 -fno-sanitize=all)
target_link_options(baker PRIVATE -fno-sanitize=all)
target_link_libraries(baker PRIVATE Threads::Threads)

file(GLOB recipes CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/resources/sounds/*.txt")
add_custom_command(OUTPUT "${BAKED}/Audio/.stamp"
    COMMAND ${CMAKE_COMMAND} -E rm -rf "${BAKED}/Audio"
    COMMAND baker "${BAKED}/Audio" ${recipes}
    COMMAND ${CMAKE_COMMAND} -E touch "${BAKED}/Audio/.stamp"
    DEPENDS baker ${recipes}
    COMMENT "Synthesising sounds"
    VERBATIM)
add_custom_target(baked_sounds DEPENDS "${BAKED}/Audio/.stamp")
add_dependencies(baked_resources baked_sounds)
