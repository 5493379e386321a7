#include <functional>
#include <optional>

#include "board/records/map_data.hpp"
#include "engine/drawing/screen.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "screens/level_screens_test.hpp"
#include "screens/lobby/scene_lobby.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/texts/lang_data.hpp"
#include "support/watched_backend.hpp"

namespace plosk {
namespace {

class LobbyTest : public LevelScreensTest {
 protected:
  // Goes by way of a level, since the first lobby is built from the game's own tables. The levels beyond those that
  // ship are copies of the first, as far as `lastListed` (by default, `maxLevel`).
  void ShowLobby(int currentLevel, int maxLevel, std::string_view options = "", std::optional<int> lastListed = {}) {
    BootAt(1, options);
    Do("level 1");
    MapData copy(1);
    for (copy.gid = MapData::LevelCount() + 1; copy.gid <= lastListed.value_or(maxLevel); ++copy.gid) {
      MapData::ListLevel(copy.ToRecord(), copy.ToBoardRecords());
    }
    player().CurrentLevelNo = currentLevel;
    ServerDataTable::MAX_LEVEL = maxLevel;
    SceneControlManager::Instance().LoadScene(SceneType::Lobby);
    Do("wait 2");
  }
};

TEST_F(LobbyTest, OpensAtTheCurrentLevelEvenOnAShortScreenOrBeyondTheLastFullEpisode) {
  struct Case {
    int current, maxLevel;
    const char* inView;
    int rows, boxes;
  };
  // Of a long list, only the rows near the view are in the tree.
  for (const Case& c : {Case{1, 40, "1", 2, 2}, {20, 40, "20", 2, 1}, {41, 1000, "41", 4, 2}, {45, 50, "40", 2, 0}}) {
    SCOPED_TRACE(c.current);
    ShowLobby(c.current, c.maxLevel, "--size 640x960 --pref P_Count=1");
    Do(fmt::format(R"(expect buttons has "{}")", c.inView));
    EXPECT_EQ(Shown("Heading"), c.rows);
    EXPECT_EQ(Shown("TextLevel"), 20);
    EXPECT_EQ(Shown("RewardBox"), c.boxes);
  }
}

// Stored options may count more levels than the table in hand lists, as they do once a damaged stored level table has
// given way to the built-in one: only the levels that open have a button.
TEST_F(LobbyTest, HasNoButtonForALevelThatIsNotListed) {
  ShowLobby(120, 140, "--size 640x960 --pref P_Count=1", 120);
  ScrollView& list = *FindActive<SceneLobby>()->LevelBallScrollRect;
  list.ScrollTo(list.MaxOffset());
  Do({"wait 0.1", R"(expect buttons has "120")"});
  EXPECT_TRUE(list.content.Find("Episode6"));
  EXPECT_FALSE(list.content.Find("Episode7"));
}

// Each row of a long list is built as a scroll brings it near, or a row above it folds and draws it up; only the rows
// near the view are in the tree.
TEST_F(LobbyTest, ALongListBuildsEachRowAsItComesNear) {
  ShowLobby(41, 1000, "--size 640x960 --pref P_Count=1");
  ScrollView& list = *FindActive<SceneLobby>()->LevelBallScrollRect;
  for (const float offset : {list.MaxOffset(), 0.f, list.MaxOffset() / 2}) {
    list.ScrollTo(offset);
    Do("wait 0.1");
    EXPECT_LT(list.content.ChildCount(), 25) << offset;
    for (const char* episode : {"Episode1", "Episode25", "Episode50"}) {
      const Node* row = list.content.Find(episode);
      if (!row) continue;
      const float top = -list.content.ToLocal(row->Position()).y;
      if (top > list.Offset() - 108 && top < list.Offset() + list.node.Size().y) EXPECT_TRUE(row->Find("Heading"));
    }
  }
  // The player's row is open, and folding it draws up rows that were more than a view's length away.
  list.ScrollTo(0);
  Do("wait 0.1");
  list.ScrollTo(-list.content.ToLocal(list.content.Find("Episode3")->Position()).y);
  EXPECT_FALSE(list.node.Find("Episode8")->Find("Heading"));
  Do({"wait 0.1", "tap Episode3/Heading", "wait 1"});
  EXPECT_TRUE(list.node.Find("Episode8")->Find("Heading"));
}

// Where the trail turns, a ball stands below the one before it: a cleared level's star must leave it the room that
// the trail leaves between two neighbours, even as the current level swells.
TEST_F(LobbyTest, AClearedLevelsStarKeepsClearOfTheOtherLevelButtons) {
  constexpr float kRoom = 8;
  for (const int current : {5, 9, 20}) {
    SCOPED_TRACE(current);
    ShowLobby(current, 40, "--size 640x1136");
    const Node& balls = Named("Episode1", "Balls");
    for (int cleared = 1; cleared < current; ++cleared) {
      Rect star = OnScreen(*balls.Find(std::to_string(cleared))->Find("Star"));
      star = {star.min - kRoom, star.max + kRoom};
      for (int level = 1; level <= 20; ++level) {
        if (level == cleared) continue;
        const Node& button = *balls.Find(std::to_string(level));
        for (const char* look : {"Cleared", "Current", "Disabled"}) {
          if (const Node* ball = button.Find(look))
            EXPECT_TRUE(star.Intersect(OnScreen(*ball)).IsEmpty()) << cleared << "'s star and " << level;
        }
      }
    }
  }
}

// Where a node comes in a walk of the whole tree: the order in which the lobby, which sorts nothing, draws.
int TreeOrder(const Node& wanted) {
  int order = 0;
  const std::function<bool(const Node&)> reaches = [&](const Node& node) {
    if (&node == &wanted) return true;
    ++order;
    return std::ranges::any_of(node.Children(), [&](const Node* child) { return reaches(*child); });
  };
  if (!reaches(Node::Root())) throw std::runtime_error("the node is not in the tree");
  return order;
}

// The current level's light reaches the buttons around it, before it on the trail as well as after: it must lie
// beneath them all, not over the one before it and its star.
TEST_F(LobbyTest, TheCurrentLevelsLightLiesBeneathEveryLevelButton) {
  for (const int current : {5, 12, 20}) {
    SCOPED_TRACE(current);
    ShowLobby(current, 40, "--size 640x1136");
    const Node& balls = Named("Episode1", "Balls");
    const Node& light = Named("Episode1", "Rays");
    int reached = 0;
    for (int level = 1; level <= 20; ++level) {
      const Node& button = *balls.Find(std::to_string(level));
      if (level == current || !Overlap(light, button)) continue;
      ++reached;
      EXPECT_LT(TreeOrder(light), TreeOrder(button)) << level;
    }
    EXPECT_GE(reached, 2) << "the light reaches its neighbours";
  }
}

// The icons beside the list show how long their events and offers last.
TEST_F(LobbyTest, TheIconsCountdownsKeepAMarginFromTheScreensSidesAndTheList) {
  constexpr float kMargin = 6;
  for (const char* size : {"640x1136", "1280x720"}) {
    SCOPED_TRACE(size);
    ShowLobby(25, 40, fmt::format("--now 2026-03-12T10:00:00 --size {}", size));
    const Rect screen = Rect::Around({0, 0}, Screen().VisibleSize() - 2 * kMargin);
    Rect list = OnScreen(Named("LobbyUI", "Episodes"));
    list = {list.min - kMargin, list.max + kMargin};
    int shown = 0;
    for (const char* column : {"Offers", "Events"}) {
      for (const Node* icon : Named("LobbyUI", column).Children()) {
        if (!icon->IsActiveInHierarchy() || !icon->Find("Countdown")) continue;
        ++shown;
        const Rect countdown = OnScreen(*icon->Find("Countdown"));
        EXPECT_EQ(screen.Intersect(countdown), countdown) << icon->name;
        EXPECT_TRUE(list.Intersect(countdown).IsEmpty()) << icon->name;
      }
    }
    EXPECT_EQ(shown, 2) << "the starter pack and the clover";
  }
}

TEST_F(LobbyTest, LockedLevelsAndEpisodesStayShutAndAFoldingRowIgnoresTaps) {
  ShowLobby(19, 40, "--size 640x1386");
  Do({R"(expect texts has "1~20 Levels")", "tap 20", "tap Episode2/Heading", "wait 1", "expect popups []"});
  EXPECT_EQ(Shown("TextLevel"), 20);
  Do({"tap Episode1/Heading", "tap Episode1/Heading", "wait 1"});
  EXPECT_EQ(Shown("TextLevel"), 0);
  Do({"tap Episode1/Heading", "wait 1", "tap 12", "wait 1", R"(expect texts has "Level 12")"});
  EXPECT_EQ(Shown("ClamOpened"), 1);
  Do({"tap Close", "tap 19", "wait 1"});
  EXPECT_EQ(Shown("ClamOpened"), 0);
}

// The heading's name is the biggest type of the list, and some scripts reach further below their line than others: a
// line too tall for its box would be drawn smaller. The coin bar's tag is small, and "Free" is a long word in many
// languages.
TEST_F(LobbyTest, EpisodeHeadingsAndTheFreeCoinTagAreDrawnAtTheirFullSizeInEveryLanguage) {
  for (const std::string_view language : kLanguageColumns) {
    BootAt(1, fmt::format("--language {}", language));
    Do(R"(await scene "Lobby")");
    for (const auto& [ancestor, line] :
         {std::pair("Episode1", "TextEpisodeNo"), {"Episode1", "TextLevelRange"}, {"FreeCoinTag", "Label"}}) {
      const Text& text = *Named(ancestor, line).Get<Text>();
      const Vec2 wanted = text.PreferredSize(), room = text.node.Size();
      EXPECT_FALSE(IsShrunk(text)) << language << ": " << text.Value() << " takes " << wanted.x << " by " << wanted.y
                                   << " of " << room.x << " by " << room.y;
    }
  }
}

TEST_F(LobbyTest, OnlyTheFirstClearOfATenthLevelOpensTheRewardBoxes) {
  const Json easy{{"collect", "N5:3"}, {"moves", 1}};
  BootAt(10);
  PlayRows({}, easy);
  EXPECT_EQ(Shown("BonusBox"), 1);
  Do(kSpareMove);
  for (const char* button : {"Box1", "Close"}) TapWhenReady(button);
  Do({R"(await popups ["PopupGameClearNew"])", "wait 1", "tap Close", R"(await scene "Lobby")"});

  for (const char* button : {"10", "OK"}) TapWhenReady(button);
  Do({R"(await popups ["PopupGameMessageStart"])", "await popups []", "settle"});
  EXPECT_EQ(Shown("BonusBox"), 0);
  Do({kSpareMove, R"(await popups ["PopupGameClearNew"])", "expect currentLevel 11"});
}

class SupportGiftsTest : public LevelScreensTest, protected WatchedBackend {};

TEST_F(SupportGiftsTest, AreShownAndGrantedOneAfterAnotherAndOnlyOnce) {
  WriteFile(content.path / "notices.json", R"([{"nid": 1, "message": "Sorry", "item_idx": 1, "item_count": 25},
                                              {"nid": 2, "message": "Thanks", "item_idx": 7, "item_count": 2}])");
  BootAt(1, "--setting backend=" + server->Url());
  Do({R"(await texts has "Sorry")", "wait 3", "expect coins 25", "expect boosters.Hammer 1", "key escape"});
  Do({R"(await texts has "Thanks")", "expect boosters.Hammer 3", "wait 3", "key escape", "wait 1"});
  Do({"restart", "wait 4", "expect popups []", "expect coins 25"});
}

TEST_F(SupportGiftsTest, ThatTakeAwayOrGiveNothingKnownAreRefusedAndLeftUnread) {
  WriteFile(content.path / "notices.json", R"([{"nid": 1, "message": "Oops", "item_idx": 1, "item_count": -500},
                                              {"nid": 2, "message": "What", "item_idx": 5, "item_count": 5},
                                              {"nid": 3, "message": "None", "item_idx": 7, "item_count": 0},
                                              {"nid": 4, "message": "Thanks", "item_idx": 1, "item_count": 25}])");
  BootAt(1, "--pref CCC=120 --setting backend=" + server->Url());
  Do({R"(await texts has "Thanks")", R"(expect texts lacks "x -500")", "wait 3", "expect coins 145",
      "expect boosters.Hammer 1", "key escape", "wait 1", "expect popups []"});
  for (const char* refused :
       {"gift 1 is refused : -500 of item 1", "gift 2 is refused : 5 of item 5", "gift 3 is refused : 0 of item 7"}) {
    EXPECT_EQ(log.Count(refused), 1) << refused;
  }
  EXPECT_THAT(TakeRequests("read_user_notice"), testing::SizeIs(1));
  Do({"restart", "wait 4", "expect popups []", "expect coins 145", "level 1", "autoplay"});
  EXPECT_NE(Do("state")["level"]["result"], nullptr);
}

}  // namespace
}  // namespace plosk
