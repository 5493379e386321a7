# What every target shares: the include root and the small libraries that are used everywhere.
add_library(plosk_common INTERFACE)
target_include_directories(plosk_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(plosk_common INTERFACE spdlog::spdlog nlohmann_json::nlohmann_json glm::glm Threads::Threads)

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(plosk_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(plosk_precompiled PRIVATE plosk_common)
target_precompile_headers(plosk_precompiled PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional> <set>
  <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)

# The .cpp files under FOLDERS (this folder by default), less those whose path matches EXCEPT, and SOURCES.
function(plosk_add_sources target)
  cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;SOURCES;LINK" ${ARGN})
  if(NOT arg_FOLDERS AND NOT arg_SOURCES)
    set(arg_FOLDERS .)
  endif()
  foreach(folder IN LISTS arg_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(arg_EXCEPT)
      list(FILTER found EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    list(APPEND arg_SOURCES ${found})
  endforeach()
  target_sources(${target} PRIVATE ${arg_SOURCES} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  # The folders that a target's headers live in too, for the check of which way includes point.
  list(TRANSFORM arg_FOLDERS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  set_property(TARGET ${target} PROPERTY PLOSK_FOLDERS ${arg_FOLDERS})
  target_link_libraries(${target} PUBLIC plosk_common ${arg_LINK})
  target_precompile_headers(${target} REUSE_FROM plosk_precompiled)
endfunction()

# plosk_library(name [FOLDERS ...] [EXCEPT regex] [SOURCES ...] [LINK ...])
function(plosk_library name)
  add_library(${name} STATIC)
  plosk_add_sources(${name} ${ARGN})
endfunction()

# plosk_program(name [FOLDERS ...] [EXCEPT regex] [SOURCES ...] [LINK ...])
function(plosk_program name)
  add_executable(${name})
  plosk_add_sources(${name} ${ARGN})
endfunction()
