#pragma once

#include <array>

#include "board/score_type.hpp"

namespace plosk {

// What each scoring event is worth.
class ScoreManager {
 public:
  // For each further block of a crush.
  static constexpr int baseBlockScore = 20;

  static constexpr int GetScoreUnit(ScoreType scoreType) {
    return scoreType == ScoreType::None ? 0 : scoreArray.at(ToInt(scoreType));
  }

 private:
  static constexpr std::array<int, ToInt(ScoreType::Max)> scoreArray{
      60,   60,              // A match of three; a piece hit by a special one.
      120,  200,  120, 200,  // Making a special piece.
      120,  200,  120, 200,  // Setting one off.
      240,  240,  320, 520,  // Combining a candy,
      320,  240,  520,       // a line bomb,
      400,  600,             // an area bomb,
      800,                   // a rainbow.
      3000, 4000,            // A move left over; a goal item.
  };
};

}  // namespace plosk
