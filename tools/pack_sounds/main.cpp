/*
 * Hands both paths to PackSounds and returns 2 for wrong usage, 1 when an exception ends it.
 */
#include <fmt/format.h>

#include "sound_pack.hpp"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "usage: pack_sounds SOURCES OUT_FOLDER\n");
    return 2;
  }
  plosk::synth::PackSounds(argv[1], argv[2]);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "pack_sounds: {}\n", error.what());
  return 1;
}
