#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instruments.hpp"

namespace plosk::synth {

struct Note {
  Tone tone;
  // In seconds.
  double start = 0;
  double gain = 1;
  // From -1, left, to 1.
  double pan = 0;
};

// All that makes one clip.
struct Score {
  std::string name;
  std::vector<Note> notes;
  // The loudness of the loudest moment, in decibels below full scale.
  double level = -20;
  double reverb = 0.12;
  // 0 for a clip that plays once.
  double loopSeconds = 0;
};

// The clip of a recipe, or the clips of a family; content/sounds/README.md describes the text. A mistake throws an
// error that names the line.
std::vector<Score> ParseRecipe(const std::string& name, std::string_view text);

}  // namespace plosk::synth
