/*
 * Checks scene changes, the popup stack and queue, the back key, coin flights, returns from the
 * background and the page server. Tests on ShellTest drive a whole game: most call Arrive for a
 * lobby free of popups, then mix direct calls to the managers with driver commands. Those on
 * EngineTest build the few nodes they need in a bare engine. Times are measured on the game's
 * clock, so they do not depend on the speed of the machine.
 */
#include "engine/clips/animator.hpp"
#include "engine/input/input.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/ui/ui_server.hpp"
#include "support/game_test.hpp"

namespace plosk {
namespace {

using enum PopupType;

class ShellTest : public GameTest {
 protected:
  // The lobby, with none of its own popups in the way.
  void Arrive(std::string_view options = "") {
    Boot(options);
    // Gives the lobby time to open its own popups. They are then closed until none is left, as
    // closing one may bring up the next.
    Do("wait 4");
    while (Popups().IsOpenPopupNow()) Popups().Close();
  }

  static PopupManager& Popups() { return PopupManager::Instance(); }
  static UIManager& Ui() { return UIManager::Instance(); }

  // Needs a booted driver. The condition is asked again and again while the game runs, so callers
  // also use it to check or count things on the way. The driver's wait is limited to 20.
  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time().now;
    driver->WaitUntil(condition, 20, "the condition");
    return Time().now - start;
  }
};

TEST_F(ShellTest, ASceneChangeFadesWithInputOffButTheFirstHasNoFade) {
  Boot();
  SceneControlManager& scenes = SceneControlManager::Instance();
  const Node& fade = *scenes.node.Find("Veil");
  // The expectation sits inside the condition so that the veil is checked at each poll, not just
  // at the end.
  EXPECT_LT(SecondsUntil([&] {
              EXPECT_FALSE(fade.IsActive());
              return scenes.CurrentSceneType == SceneType::Lobby && !scenes.IsLoadingScene;
            }),
            .5);

  // Turns false once the scene is destroyed, which tells the moment of the change below.
  const Ref<SceneClass> lobby = scenes.CurrentScene;
  // Asking for the scene that is already there only logs; it must not start a fade or lock the
  // input.
  scenes.LoadScene(SceneType::Lobby);
  EXPECT_EQ(log.Count("Already loaded scene : Lobby"), 1);
  EXPECT_FALSE(Input().IsLocked());

  scenes.LoadScene(SceneType::Title);
  // The old scene goes after .6 seconds, when the veil is fully opaque and hides the change. The
  // next .8 are counted from there, so input is back after 1.4 in all.
  EXPECT_NEAR(SecondsUntil([&] { return !lobby; }), .6, .03);
  EXPECT_EQ(fade.Opacity(), 1);
  EXPECT_NEAR(SecondsUntil([] { return !Input().IsLocked(); }), .8, .03);
  EXPECT_FALSE(fade.IsActive());
}

TEST_F(ShellTest, PopupsStackAndQueueAndOnlyTheTopTakesTaps) {
  Arrive();
  std::string heard;
  // Add returns true if the popup has to wait. The first finds nothing open and opens at once,
  // Info waits, a second Info is turned down because one is waiting already, and Custom lines up
  // behind it.
  EXPECT_FALSE(Popups().Add(PopupCommonYesNo, {.onNegative = [&] { heard += "no "; }}));
  EXPECT_TRUE(Popups().Add(PopupCommonInfo));
  EXPECT_FALSE(Popups().Add(PopupCommonInfo));
  EXPECT_TRUE(Popups().Add(PopupCommonCustom));
  // Open does not queue: the alarm goes on top of the popup that is showing.
  Popups().Open(PopupCommonAlarm, {.onOK = [&] { heard += "ok "; }, .holdEventOK = true});
  Do("wait 1");
  // Uses Try because the tap has to fail: the button lies under the alarm.
  EXPECT_FALSE(Try("tap Negative")["ok"]);
  // With holdEventOK the OK button calls its handler and leaves the popup open, and so does a tap
  // beside it. Escape then closes the alarm without calling onOK again.
  Do({"tap OK", "tap 5 600", R"(expect popups ["PopupCommonYesNo","PopupCommonAlarm"])", "key escape", "tap Negative"});
  EXPECT_EQ(heard, "ok no ");
  Do(R"(expect popups ["PopupCommonInfo"])");

  // Closing all popups neither empties the queue nor brings up the next in it. Custom goes on
  // waiting, and the extra Close with nothing open does not start it either.
  Popups().CloseAllPopup();
  Popups().Close();
  Do({"wait 1", "expect popups []", R"(expect buttons lacks "Blocker")"});
  // Here a tap beside the popup does close it, by enableBackCloseButton, and that lets Custom out
  // of the queue.
  Popups().Open(PopupConnectionLost, {.enableBackCloseButton = true});
  Do({"tap 5 600", R"(expect popups ["PopupCommonCustom"])"});

  EXPECT_FALSE(Popups().Open(PopupGacha));
  EXPECT_EQ(log.Count("Popup prefab is null : PopupGacha"), 1);
}

TEST_F(ShellTest, BackDoesNothingWhileWaitingOrWhenThePopupForbidsIt) {
  Arrive();
  Popups().Open(PopupCommonInfo);
  // Shown twice but hidden once: the calls are not counted, so one HideLoading is enough for the
  // later taps and keys to get through.
  Ui().ShowLoading();
  Ui().ShowLoading();
  Do("key escape");
  Ui().HideLoading();
  Popups().Open(PopupCommonAlarm, {.disableBackKey = true});
  Do({"key escape", "wait 1", "tap OK", R"(expect popups ["PopupCommonInfo"])", "key escape", "expect popups []"});
}

TEST_F(ShellTest, ACoinFlightEndsWellEvenIfItsPopupDoesNot) {
  Arrive();
  // The flyers fit one for every full ten coins, but at least 1 and at most 10: 25 coins give 2,
  // and 250 give 10 instead of 25.
  for (const auto& [coins, flyers] : {std::pair(9, 1), {25, 2}, {250, 10}}) {
    bool calledBack = false;
    Ui().holdOnUpdateCoin = true;
    Ui().ShowGetCoinEffect(Popups().Open(PopupCommonInfo)->node, {}, [&] { calledBack = true; }, coins);
    // The flight locks the input, so escape leaves the popup open.
    Do({"key escape", R"(expect popups ["PopupCommonInfo"])"});
    // Takes away the popup from which the coins start; the callback must come all the same.
    Popups().CloseAllPopup();
    int flown = 0;
    const auto countFlyers = [&] {
      // Renaming a coin once it is counted keeps Find from returning it again, so each flyer
      // counts once.
      if (Node* coin = Ui().node.Find("FlyingCoin")) coin->name = std::to_string(++flown);
      return calledBack;
    };
    // Each flyer adds .2 seconds: one takes about 2.02 in all, ten about 3.82.
    EXPECT_NEAR(SecondsUntil(countFlyers), .817 + .2 * flyers + 1, .06);
    EXPECT_EQ(flown, flyers);
    // Both holds must be released at the end, or the player could not tap and the coin counter
    // would stand still.
    EXPECT_FALSE(Input().IsLocked() || Ui().holdOnUpdateCoin);
  }
}

TEST_F(ShellTest, ALongerAbsenceBeginsASessionAndADayRefreshesTheTables) {
  Arrive();
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // 540 seconds away still belong to the same session, 600 begin a new one. Only the whole day
  // also asks for a refresh of the lobby.
  Do("background 540");
  EXPECT_TRUE(player.IsFirstSession);
  Do("background 600");
  EXPECT_FALSE(player.IsFirstSession || Ui().refreshLobby);
  Do("background 86400");
  EXPECT_TRUE(Ui().refreshLobby);
}

TEST_F(ShellTest, ADayAwayLeavesTheTablesAloneWhileALevelIsBeingPlayed) {
  Arrive("--pref NoAds=1");
  Do({"level 1", "background 86400"});
  EXPECT_FALSE(Ui().refreshLobby);
  // The same absence with the level over does ask for the refresh.
  Do({"autoplay", R"(expect level.result "won")", "background 86400"});
  EXPECT_TRUE(Ui().refreshLobby);
}

TEST_F(ShellTest, TheFreeCoinTagShowsUnlessTheCoinsWereTakenToday) {
  // The first value is the day on which the game's clock starts, so it counts as today. A value
  // that is no date counts as not taken.
  for (const auto& [taken, shown] : {std::pair("2026-03-02", false), {"2026-03-01", true}, {"rubbish", true}}) {
    Arrive(std::string("--pref LastDailyFreeCoin=") + taken);
    EXPECT_EQ(Ui().node.Find("FreeCoinTag")->IsActive(), shown) << taken;
  }
}

TEST_F(EngineTest, APanelInterruptedInItsClipDoesNotBlockPagesForGood) {
  auto& server = root.AddChild("Pages").Add<UIServer>();
  server.pages = {{"on", {"Panel"}}, {"off", {}}, {"keep", {"?Panel"}}};
  Node& node = server.node.AddChild("Panel").SetActive(false);
  // Each clip lasts .5 seconds, so a run of .6 lets one finish.
  node.Add<Animator>().Add({.name = "In", .length = .5f}).Add({.name = "Out", .length = .5f});
  auto& panel = node.Add<CPanel>();
  panel.show = "In";
  panel.hide = "Out";
  server.SetPause(true);

  server.ShowPage("on");
  server.ShowPage("off");
  engine.RunFor(.6);
  server.ShowPage("keep");
  EXPECT_TRUE(node.IsActive());
  // Three changes within one frame: the last one decides, and the panel must end hidden.
  for (const bool shown : {false, true, false}) panel.SetActive(shown);
  engine.RunFor(.6);
  EXPECT_FALSE(node.IsActive());
  server.ShowPreviousPage();
  // Switches the node off directly, past the panel's own hiding. A clip cut short this way must no
  // longer count as running, or it would hold up later pages.
  node.SetActive(false);
  EXPECT_FALSE(CPanel::IsAnyClipRunning());
}

// The close buttons chime as the second part of the list does; one clip twice in a frame would be one loud click.
TEST_F(EngineTest, APopupsOpeningChimesNoClipTwiceAtOnce) {
  std::vector<std::pair<int64_t, std::string>> heard;
  Audio().onPlayed = [&](std::string_view clip) { heard.emplace_back(Time().frame, clip); };
  Node& card = root.AddChild("Card");
  auto& popup = card.Add<Popup>();
  popup.ShowOpenCloseTweenEffect = false;
  popup.CloseTweeningButtons = {&card.AddChild("Close")};
  for (const char* part : {"First", "Second", "Last"}) popup.ListTweenObjects.push_back(&card.AddChild(part));
  engine.RunFor(1);

  // Sorting puts equal pairs of frame and clip side by side, where adjacent_find sees them. The
  // same clip in different frames is allowed.
  std::ranges::sort(heard);
  EXPECT_TRUE(std::ranges::adjacent_find(heard) == heard.end()) << heard.size() << " chimes";
  const auto chimes = [&](SFXIndex sound) {
    return std::ranges::count(heard, SoundSFX::ClipOf(sound), [](const auto& entry) { return entry.second; });
  };
  // Four objects appear but only three chimes sound, since the close button shares its moment with
  // "Second".
  EXPECT_EQ(chimes(SFXIndex::PopupOpenEffectHigh), 2);
  EXPECT_EQ(chimes(SFXIndex::PopupOpenEffectLow), 1);
}

}  // namespace
}  // namespace plosk
