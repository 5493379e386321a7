/*
 * Plays small boards and checks what the level's panel shows and hands out. Most tests set a level
 * up through PlayRows, act on the game or the panel, let the driver run for a set time, and then
 * read the texts, the level's state or the nodes. The waits matter, since scores count up and
 * bought items fly before they show.
 */
#include "board/spawn_types.hpp"
#include "engine/drawing/atlas.hpp"
#include "engine/drawing/image.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/text/text.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "gameloop/panel/goal_icons.hpp"
#include "screens/level_screens_test.hpp"

namespace plosk {
namespace {

using PanelTest = LevelScreensTest;

// The score is 1000 from the start, but the stars follow the number shown: after 0.1 s it has
// passed 100 and not 900, and by 0.4 s it has passed both and stays short of 5000.
TEST_F(PanelTest, TheScoreCountsUpAndAwardsEveryStarThatItPasses) {
  PlayRows({}, {{"stars", {100, 900, 5000}}});
  game().SetScore(1000);
  Do({"wait 0.1", R"(expect texts lacks "1,000")", "expect level.stars 1"});
  Do({"wait 0.3", R"(expect texts has "1,000")", "expect level.stars 2"});
}

TEST_F(PanelTest, StaysClearOfTheWindowsSidesWithAllItsGoals) {
  constexpr float kMargin = 16;
  PlayRows({"N1 N2 N3"}, {{"collect", "N1:10,N2:10,O2.1:10,O6:1"}, {"stars", {100, 200, 300}}});
  game().SetScore(300);
  Do("wait 3");
  // Twice the margin comes off the size, which leaves 16 on each side of the centred rectangle.
  const Rect window = Rect::Around({0, 0}, Screen().Size() - 2 * kMargin);
  for (const char* row : {"Header", "Buttons"}) {
    const Node& top = Named("GamePanel", row);
    std::vector<const Node*> drawn;
    for (const Image* image : top.GetAllInChildren<Image>()) drawn.push_back(&image->node);
    for (const Text* text : top.GetAllInChildren<Text>()) drawn.push_back(&text->node);
    for (const Node* node : drawn) {
      if (!node->IsActiveInHierarchy()) continue;
      const Rect rect = OnScreen(*node);
      // The hundredth taken off the far corner lets a rectangle pass that ends right on the bound.
      EXPECT_TRUE(window.Contains(rect.min) && window.Contains(rect.max - Vec2(.01f)))
          << row << '/' << node->name << " from " << rect.min.x << ',' << rect.min.y << " to " << rect.max.x << ','
          << rect.max.y;
    }
  }
}

TEST_F(PanelTest, EveryGoalHasAPicture) {
  Boot();
  for (const std::string& token : SplitWords(
           "N1 N6 RB N0D B2 O4 O5 O2.3 O1 J N0R O6 O7 N0B N0H N0V N0L N0W O8 O8.1 O8.2 O8.3 N0O O11 O11.6 N0P O13.0")) {
    const std::string icon = GetCollectIconNormalBlockName(token);
    ASSERT_NE(icon, "") << token;
    EXPECT_NO_THROW(Art().Get(icon)) << token;
  }
}

TEST_F(PanelTest, BoughtBoostersAreKeptThoughTheLevelIsLeftWhileTheyFly) {
  PlayRows({});
  CPanelGameUI::Instance()->ThrowPurchasedBoosterItemEffect(SpawnStringEffectType::SuccessBuyMagicHammer,
                                                            BoosterType::Hammer, 6, ItemEarnedBy::Purchased_with_Coins);
  // The boosters must still be in flight here, or replacing the level below would interrupt
  // nothing.
  Do({"wait 0.2", R"(expect texts lacks "7")"});
  PlayRows({});
  Do({"wait 3", R"(expect texts has "7")"});
  EXPECT_EQ(player().GetBoosterCount(BoosterType::Hammer), 7);
}

TEST_F(PanelTest, TheAdvertisedBombIsGivenOnceInALevel) {
  PlayRows({"N1 N2 N3"});
  WatchAd("AdBooster");
  Do({"wait 3", "settle"});
  EXPECT_EQ(Count(ChipType::HBomb) + Count(ChipType::VBomb), 1);
  // Switching the button on again must not bring it back once the bomb has been given.
  CPanelGameUI::Instance()->SetActiveButtonAdBooster(true);
  EXPECT_EQ(Shown("AdBooster"), 0);
}

}  // namespace
}  // namespace plosk
