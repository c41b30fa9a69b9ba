# Programs find their resources beside themselves: `resources` as written, `baked` as made at build time.
file(CREATE_LINK "${CMAKE_SOURCE_DIR}/resources" "${CMAKE_BINARY_DIR}/resources" SYMBOLIC)
set(BAKED "${CMAKE_BINARY_DIR}/baked")
file(MAKE_DIRECTORY "${BAKED}")

# Every program depends on this target; each file in cmake/bake/ adds its own step to it.
add_custom_target(baked_resources ALL)
file(GLOB steps CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/cmake/bake/*.cmake")
foreach(step IN LISTS steps)
    include("${step}")
endforeach()
