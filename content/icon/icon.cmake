# The program's icon, drawn from its SVG: the window shows the PNG, and the desktop finds both once installed.
set(PLOSK_ICON_SVG ${CMAKE_CURRENT_SOURCE_DIR}/icon/quendle-plosk.svg)
add_custom_command(OUTPUT ${PLOSK_CONTENT_OUT}/icon.png
  COMMAND rsvg-convert --width=256 --height=256 ${PLOSK_ICON_SVG} --output=${PLOSK_CONTENT_OUT}/icon.png
  DEPENDS ${PLOSK_ICON_SVG}
  COMMENT "Drawing the icon")
target_sources(content PRIVATE ${PLOSK_CONTENT_OUT}/icon.png)

install(FILES icon/quendle-plosk.desktop DESTINATION share/applications)
install(FILES ${PLOSK_ICON_SVG} DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${PLOSK_CONTENT_OUT}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME quendle-plosk.png)
