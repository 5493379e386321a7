# Each folder of texts/ is one table, made of any number of files.
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS texts/*.json)
file(GLOB text_tables CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/texts texts/*)
file(CONFIGURE OUTPUT text_sources.txt CONTENT "${text_sources}")
list(TRANSFORM text_tables PREPEND ${PLOSK_CONTENT_OUT}/Table/)
add_custom_command(OUTPUT texts.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${text_tables}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/texts ${PLOSK_CONTENT_OUT}/Table
  COMMAND ${CMAKE_COMMAND} -E touch texts.stamp
  DEPENDS ${text_sources} ${CMAKE_CURRENT_BINARY_DIR}/text_sources.txt
  COMMENT "Packing the texts")
target_sources(content PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/texts.stamp)
