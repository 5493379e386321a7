/*
 * Checks that a kind is counted only in the part of the level asked about, on one small level
 * whose board, drop and collect texts share kinds and prefixes.
 */
#include "backend/level_search.hpp"

#include <gtest/gtest.h>

namespace plosk::backend {
namespace {

TEST(LevelSearch, AKindIsCountedWhereverItStandsAndNowhereElse) {
  const LevelFile level{
      .level = {.collect_data = "O8.1:3,N1:10,O8.3:1"},
      .boards = {{.board_data = "R:O2.1,N1H:G,O2.3,R:O1,N1", .drop = "08=N1:0:N2B:0:0:0:0,GS|18=N1-10:N0W-5"},
                 {.board_data = "O20,R:O2.2", .drop = ""}}};
  // Entries are counted, not the amounts beside them: Collect O8 is 2 for O8.1:3 and O8.3:1, not
  // 4, and Drop N1 is 2, once in the list of 08 and once in the weights of 18.
  const struct {
    SearchType type;
    const char* kind;
    int count;
  } cases[] = {
      {SearchType::Obstacle, "O2", 3},  // Every strength, on both boards, but not another number that begins so.
      {SearchType::Obstacle, "N1", 1},  // A plain red piece is not its bomb.
      {SearchType::Obstacle, "N1H", 1}, {SearchType::Obstacle, "G", 1}, {SearchType::Obstacle, "O8", 0},
      {SearchType::Drop, "N1", 2},      {SearchType::Drop, "N0W", 1},   {SearchType::Drop, "N2B", 1},
      {SearchType::Drop, "O2", 0},      {SearchType::Collect, "O8", 2}, {SearchType::Collect, "N1", 1},
      {SearchType::Collect, "O2", 0},
  };
  for (const auto& [type, kind, count] : cases) EXPECT_EQ(CountUses(level, type, kind), count) << kind;
  EXPECT_EQ(SearchTypeNamed("obs"), SearchType::Obstacle);
  EXPECT_EQ(SearchTypeNamed("Obs"), std::nullopt);
}

}  // namespace
}  // namespace plosk::backend
