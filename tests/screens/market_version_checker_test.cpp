/*
 * Checks how an app version is compared with the store's, and how the store's is found in a page's
 * text.
 */
#include "screens/widgets/market_version_checker.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

namespace plosk {
namespace {

TEST(MarketVersion, ComparesThreeParts) {
  using enum VersionState;
  // Parts compare as numbers, so 1.10.0 is newer than 1.9.0, and a fourth part is ignored. A
  // missing part or a letter gives None.
  const std::tuple<const char*, const char*, VersionState> cases[]{
      {"1.2.3", "1.2.4", OldVersion}, {"1.9.0", "1.10.0", OldVersion}, {"1.2.3", "1.2.3.9", EqualMarketVersion},
      {"1.3.0", "1.2.9", None},       {"1.2", "1.2.3", None},          {"1.2.3", "1.2.4b", None},
  };
  for (const auto& [app, store, state] : cases) EXPECT_EQ(MarketVersionChecker::Compare(app, store), state) << store;
}

TEST(MarketVersion, IsFoundBehindMegabytesOfFalseStarts) {
  const std::string start = "Current Version</div><span a><div><span b>";
  std::string page;
  while (page.size() < 4'000'000) page += start;
  EXPECT_EQ(MarketVersionChecker::FindStoreVersion(page), std::nullopt);
  // The one complete match stands at the very end, after a line break.
  EXPECT_EQ(MarketVersionChecker::FindStoreVersion(page + "\n" + start + "1.2.4</span></div>"), "1.2.4");
}

}  // namespace
}  // namespace plosk
