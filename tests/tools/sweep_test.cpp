#include "playtest/sweep.hpp"

#include <gtest/gtest.h>

namespace plosk {
namespace {

using Levels = std::vector<std::string>;

TEST(SweepLevels, ARangeNamesEachLevelAndAnythingElseIsALevelFile) {
  EXPECT_EQ(LevelsOf("8-10"), (Levels{"8", "9", "10"}));
  EXPECT_EQ(LevelsOf("95"), Levels{"95"});
  EXPECT_EQ(LevelsOf("levels/rich-in-specials.json"), Levels{"levels/rich-in-specials.json"});
}

// A range up to the integers' limit once set about listing two thousand million names.
TEST(SweepLevels, ARangeBeyondTheEpisodesIsRefused) {
  for (const char* range : {"3-2", "0-5", "1-10000", "9990-2147483647", "2147483647"}) {
    EXPECT_THROW(LevelsOf(range), std::invalid_argument) << range;
  }
}

}  // namespace
}  // namespace plosk
