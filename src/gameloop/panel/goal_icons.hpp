#pragma once

#include <string>
#include <vector>

#include "board/records/map_data.hpp"

namespace plosk {

// A goal as the screens present it.
struct ShownGoal {
  CollectBlockType kind;
  int count;
  std::string icon;
};

// The picture of a goal token such as "N3" or "O11.2"; empty for a token that names no goal.
std::string GetCollectIconNormalBlockName(std::string_view blockType);

// The level's goals in order, the road of a road level first. Those with a count of 0 are among them.
std::vector<ShownGoal> GoalsOf(const MapData& level);

}  // namespace plosk
