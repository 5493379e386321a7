# The game's areas from the bottom up. Each links the one below it, and so every area below it; an area may include
# only what it links, which tools/check_layers.py checks against the map written here.
set(PLOSK_GAME_AREAS shell playerdata ads crosspromo board pieces gameloop economy screens editor app)

# The lowest of them stands on platform and records, which src/CMakeLists.txt links.
set(below "")
foreach(area IN LISTS PLOSK_GAME_AREAS)
  if(below)
    target_link_libraries(${area} PUBLIC ${below})
  endif()
  set(below ${area})
endforeach()

# One line an area: its name, its folders under src/, the areas that it links itself and its library.
set(map "")
foreach(area IN ITEMS core records engine platform ${PLOSK_GAME_AREAS})
  get_target_property(folders ${area} PLOSK_FOLDERS)
  list(TRANSFORM folders REPLACE "^${PROJECT_SOURCE_DIR}/src/" "")
  get_target_property(links ${area} LINK_LIBRARIES)
  set(linked "")
  foreach(link IN LISTS links)
    if(link IN_LIST PLOSK_GAME_AREAS OR link MATCHES "^(core|records|engine|platform)$")
      list(APPEND linked ${link})
    endif()
  endforeach()
  list(JOIN folders " " folders)
  list(JOIN linked " " linked)
  string(APPEND map "${area}\t${folders}\t${linked}\t$<TARGET_FILE:${area}>\n")
endforeach()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/layers.txt CONTENT ${map})
