# The version and the build stamps, as of the last time CMake ran. Outside a checkout the stamps are empty.
execute_process(COMMAND git rev-list --count HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE revision OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
execute_process(COMMAND git rev-parse --short HEAD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
file(CONFIGURE OUTPUT ${PLOSK_CONTENT_OUT}/config.json.android CONTENT "{\"AppVersion\": \"${PROJECT_VERSION}\"}\n")
file(CONFIGURE OUTPUT ${PLOSK_CONTENT_OUT}/buildversion CONTENT "${revision}\n")
file(CONFIGURE OUTPUT ${PLOSK_CONTENT_OUT}/gitlasthash CONTENT "${commit}\n")
file(CONFIGURE OUTPUT ${PLOSK_CONTENT_OUT}/revision CONTENT "Last Changed Rev: ${revision}\n")
