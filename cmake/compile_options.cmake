# g++ 12 frees the temporaries of a co_await expression twice.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 and older miscompile coroutines: install clang-19 and lld-19, or use ./run")
endif()

option(PLOSK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(PLOSK_FUZZ "Build the fuzzers, and instrument everything for them" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Options structs are filled in by naming only the members that matter.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# libstdc++ 12 trips this one inside its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# No fused multiply-add, so that a seed plays the same game on every processor.
add_compile_options(-ffp-contract=off)
# The game's libraries call one another; lld resolves that in any order.
add_link_options(-fuse-ld=lld)
# Everywhere, since a precompiled header must agree with its users on this.
add_compile_options(-pthread)

if(NOT CMAKE_BUILD_TYPE)
  add_compile_options(-O2 -g1)
endif()

if(PLOSK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

if(PLOSK_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(PLOSK_CCACHE ccache)
if(PLOSK_CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Without these, ccache passes over everything that uses a precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                  ${PLOSK_CCACHE})
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
