set(CORVENLY_SAVE_KEY "corvenly-fairground-save-key-001" CACHE STRING
    "The 32 characters that encipher the save file; a file is only readable under the key it was written with")

set_source_files_properties("${CMAKE_SOURCE_DIR}/src/framework/save/SaveKey.cpp" PROPERTIES
    COMPILE_DEFINITIONS "CORVENLY_SAVE_KEY=\"${CORVENLY_SAVE_KEY}\"" SKIP_PRECOMPILE_HEADERS ON)
