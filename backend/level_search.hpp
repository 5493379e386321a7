#pragma once

#include <optional>
#include <string_view>

#include "board/records/goal_types.hpp"
#include "board/records/text/level_file.hpp"

namespace plosk::backend {

// Where the designers' block search looks: the boards' cells, what their generators drop, or the level's goals.
enum class SearchType { Obstacle, Drop, Collect };

// "obs", "drop" or "collect", as the editor asks for them.
std::optional<SearchType> SearchTypeNamed(std::string_view name);

struct SearchTypeWords {
  std::string_view where;
  std::string_view counted;
};
SearchTypeWords WordsOf(SearchType type);

// How often the level uses the kind: cells, drop entries or goals. A kind is a token up to its first ".", so "O2"
// stands for crunchy blocks of every strength and "O8" for every dig block.
int CountUses(const LevelFile& level, SearchType type, std::string_view kind);

struct LevelUse {
  int gid;
  GoalTarget goal;
  int count;
};

}  // namespace plosk::backend
