#include "playtest/driver_options.hpp"

#include <gtest/gtest.h>

namespace plosk {
namespace {

TEST(DriverOptions, ASweepPlaysEachLevelAtLeastOnce) {
  EXPECT_EQ(DriverOptions::Parse({"--sweep", "1-3", "--seeds", "5"}).seeds, 5);
  for (const char* seeds : {"0", "-2", "many"}) {
    EXPECT_THROW(DriverOptions::Parse({"--sweep", "1-3", "--seeds", seeds}), std::invalid_argument) << seeds;
  }
}

// A flag takes no value, so the script after it is still the script.
TEST(DriverOptions, FlagsLeaveTheNextWordAlone) {
  const DriverOptions options = DriverOptions::Parse({"--window", "--table", "shots.play"});
  EXPECT_TRUE(options.windowed);
  EXPECT_TRUE(options.table);
  EXPECT_EQ(options.script, "shots.play");
}

}  // namespace
}  // namespace plosk
