/*
 * Plays from a new player's first launch to the last level through the screens alone. About once a
 * second Act reads the driver's state and taps the first button on offer from Choices, or has the
 * level played when no popup is open. The test repeats this until IsCleared holds for each level
 * in turn.
 */
#include "playerdata/tables/server_data_table.hpp"
#include "playtest/level_reader.hpp"
#include "screens/level_screens_test.hpp"

namespace plosk {
namespace {

// A player who only taps what the screens offer, and buys nothing.
class JourneyTest : public LevelScreensTest {
 protected:
  // Of the things to tap on this screen, in order of preference.
  static std::vector<std::string> Choices(const Json& state) {
    if (state["popups"].empty()) {
      const int level = player().CurrentLevelNo;
      return {"CloseAd", state["scene"] == "Lobby" ? std::to_string(level) : ""};
    }
    const Json& popup = state["popups"].back();
    if (popup == "PopupGameStart" || popup == "PopupGameClearNew") return {"CloseAd", "OK"};
    return {"CloseAd", "FreeSpin", "Claim", "Close", "OK", "Box1"};
  }

  void Act() {
    const Json state = driver->State();
    for (const std::string& choice : Choices(state)) {
      if (std::ranges::count(state["buttons"], Json(choice))) return void(Do("tap " + choice));
    }
    // While a result stands or pieces still move, the turn passes and the next second looks again.
    if (!state["popups"].empty() || state["level"].is_null() || level_reader::HasResult() || !level_reader::IsAtRest())
      return;
    ++plays;
    Do("autoplay");
  }

  // The flag covers the last level, which may have no higher number to move on to.
  static bool IsCleared(int level) { return player().CurrentLevelNo > level || player().AllLevelCleared; }

  int plays = 0;
};

TEST_F(JourneyTest, ANewPlayerClearsEveryLevel) {
  // Turns allowed for each level, at one second of waiting a turn.
  constexpr int kPatience = 3000;
  Boot();
  Do("wait 3");
  for (int level = 1; level <= ServerDataTable::MAX_LEVEL; ++level) {
    for (int second = 0; !IsCleared(level); ++second) {
      ASSERT_LT(second, kPatience) << "stuck at level " << level << ": " << driver->State();
      Act();
      Do("wait 1");
      ASSERT_FALSE(HasFailure()) << "at level " << level;
    }
  }
  EXPECT_EQ(player().lastPlayedLevel, ServerDataTable::MAX_LEVEL);
  RecordProperty("plays", plays);
}

}  // namespace
}  // namespace plosk
