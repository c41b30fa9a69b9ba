# The SDK configuration is written as plain JSON and packaged enciphered.
set(CORVENLY_CONFIG_JSON "" CACHE FILEPATH "The plain SDK configuration; empty for config/ConfigData_Android.json")
set(CORVENLY_CONFIG_KEY "FairgroundConfig" CACHE STRING "The 16-character key of the SDK configuration")
set(CORVENLY_BANNER_UNIT "c0e71f5a3b9d2486" CACHE STRING "The bottom banner's ad unit, 16 hex digits")

string(LENGTH "${CORVENLY_CONFIG_KEY}" key_length)
if(NOT key_length EQUAL 16)
    message(FATAL_ERROR "CORVENLY_CONFIG_KEY must be 16 characters long")
endif()
set(plain_config "${CORVENLY_CONFIG_JSON}")
if(NOT plain_config)
    set(plain_config "${CMAKE_SOURCE_DIR}/config/ConfigData_Android.json")
endif()

set_property(SOURCE src/framework/data/SdkBuildSettings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             "CORVENLY_CONFIG_KEY=\"${CORVENLY_CONFIG_KEY}\"" "CORVENLY_BANNER_UNIT=\"${CORVENLY_BANNER_UNIT}\"")

add_executable(encipher_config tools/encipher_config/main.cpp src/framework/core/Cipher.cpp
                               src/framework/data/SdkBuildSettings.cpp)
target_include_directories(encipher_config PRIVATE src)
target_link_libraries(encipher_config PRIVATE framework_libraries fmt)

add_custom_command(OUTPUT "${BAKED}/ConfigData_Android.txt"
    COMMAND encipher_config "${plain_config}" "${BAKED}/ConfigData_Android.txt"
    DEPENDS encipher_config "${plain_config}"
    COMMENT "Enciphering the SDK configuration" VERBATIM)
add_custom_target(baked_sdk_config DEPENDS "${BAKED}/ConfigData_Android.txt")
add_dependencies(baked_resources baked_sdk_config)
