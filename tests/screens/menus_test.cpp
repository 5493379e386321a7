#include <regex>

#include "economy/booster_shop/popup_in_game_item_store.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"
#include "screens/level_screens_test.hpp"
#include "screens/menus/popup_lite_tutorial.hpp"
#include "screens/widgets/banner_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/lang_data.hpp"

namespace plosk {
namespace {

class MenusTest : public LevelScreensTest {
 protected:
  void OpenQuitPopup() {
    TapWhenReady("Option");
    Do({"wait 1", "tap Quit", "wait 1"});
  }

  bool Logged(std::string_view text) { return Do("log").dump().find(text) != std::string::npos; }
};

// Titles and buttons laid out for English: a box too narrow for a longer word would draw it smaller. The quit
// question, the starter pack's name and "Special offer" are long in most languages, and so are the level quit popup's
// "Quit" and "Retry", the discount on a pack's rosette, "Settings", "Daily Spin" and "Out of moves!". So are the coin
// shop's pack names and its "Free" button, the daily spin's "Free spin!", the bonus boxes' "Open all", the game over
// popup's "Free" beside its coins' offer, "Log out", the slot machine's and the connection lost popup's titles and the
// season wheel's discounts; and so are the slot machines' and the season wheel's "Free", the coin shop's "No ads" and
// its largest pack's coins, the Saint Patrick sale's pack names and the level's "Your goal". Some scripts take nearly
// all of a ribbon's height. Every text of that name below the holder counts.
TEST_F(MenusTest, TheLongestTitlesAndButtonsAreDrawnAtFullSizeInEveryLanguage) {
  struct Drawn {
    const char *popup, *holder, *name;
  };
  constexpr Drawn kTexts[] = {
      {"PopupAppQuit", "Ribbon", "Title"},
      {"PopupAppQuitCrossPromotion", "Ribbon", "Title"},
      {"PopupStarterPack", "Ribbon", "Title"},
      {"PopupSpecialOffer_1", "Ribbon", "Title"},
      {"PopupSpecialOffer_1", "Rosette", "Label"},
      {"PopupGameQuit", "OK", "Label"},
      {"PopupGameQuit", "Retry", "Label"},
      {"PopupSetting", "Ribbon", "Title"},
      {"PopupEventDailySpinReward", "Ribbon", "Title"},
      {"PopupGameOver", "Ribbon", "Title"},
      {"PopupEventDailySpinReward", "FreeSpin", "Label"},
      {"PopupBonusLevelClearReward", "OpenAll", "Label"},
      {"PopupShopCoin", "DailyFreeCoin", "Label"},
      {"PopupShopCoin", "CoinPackage_1", "PackName"},
      {"PopupShopCoin", "CoinPackage_2", "PackName"},
      {"PopupShopCoin", "CoinPackage_3", "PackName"},
      {"PopupShopCoin", "CoinPackage_4", "PackName"},
      {"PopupShopCoin", "CoinPackage_5", "PackName"},
      {"PopupGameOver", "ContinueByAd", "Label"},
      {"PopupGameQuit", "Ribbon", "Title"},
      {"PopupSetting", "Logout", "Label"},
      {"PopupSlotGame", "Ribbon", "Title"},
      {"PopupConnectionLost", "Ribbon", "Title"},
      {"PopupSeansonSpinEventBlackFriday", "Ribbon", "Title"},
      {"PopupSeansonSpinEventBlackFriday", "Wheel", "Label"},
      {"PopupSeansonSpinEventBlackFriday", "Spin", "Label"},
      {"PopupSlotGame", "FreeSpin", "Label"},
      {"PopupSaintPatrick", "FreeSpin", "Label"},
      {"PopupSaintSale", "Ribbon", "Title"},
      {"PopupShopCoin", "Adfree_os", "PackName"},
      {"PopupShopCoin", "CoinPackage_5", "Coins"},
      {"PopupGameMessageStart", "Message", "Goal"},
  };
  // A line may break at a space, and a discount must not lose its sign to the next line.
  const std::regex kSignApart("[0-9] %|% [0-9]");
  for (const std::string_view language : kLanguageColumns) {
    BootAt(1, fmt::format("--language {}", language));
    Do("wait 1");
    Node& backstage = Node::Root().AddChild("Backstage").SetActive(false);
    const auto check = [&](const Drawn& drawn) {
      const auto& [popup, holder, name] = drawn;
      const Node& below = *Instantiate(popup, backstage).Find(holder);
      int checked = 0;
      for (const Text* text : below.GetAllInChildren<Text>()) {
        if (text->node.name != name) continue;
        ++checked;
        const Vec2 wanted = text->PreferredSize(), room = text->node.Size();
        EXPECT_FALSE(IsShrunk(*text)) << language << ", " << popup << ": " << text->Value() << " takes " << wanted.x
                                      << " by " << wanted.y << " of " << room.x << " by " << room.y;
        EXPECT_FALSE(std::regex_search(text->Value(), kSignApart))
            << language << ", " << popup << ": " << text->Value();
      }
      EXPECT_GT(checked, 0) << popup << ", " << holder << ": no " << name;
    };
    for (const Drawn& drawn : kTexts) check(drawn);
    // A player who has paid is offered the larger pack.
    PlayerDataManager::Instance().PayCount = 1;
    check({"PopupSaintSale", "Ribbon", "Title"});
  }
}

TEST_F(MenusTest, TheSoundSwitchesOutliveARestart) {
  BootAt(1);
  Do({"wait 3", "tap Option", "wait 1", "tap Music", "tap Effects", "restart", "wait 3"});
  EXPECT_EQ(Audio().MusicVolume(), 0);
  EXPECT_FALSE(Audio().EffectsEnabled());
  Do({"tap Option", "wait 1", "tap Effects"});
  EXPECT_EQ(Audio().MusicVolume(), 0);
  EXPECT_TRUE(Audio().EffectsEnabled());
}

TEST_F(MenusTest, TheDeviceIdIsCopiedWithAToast) {
  BootAt(1);
  Do({"wait 3", "tap Option", "wait 1", "tap Copy", "wait 0.5", R"(expect texts has "Copied to clipboard.")"});
  EXPECT_TRUE(Logged("DeviceID : " + PlayerDataManager::GetDeviceID()));
  // The game server and the analytics must know the device by one id.
  EXPECT_EQ(PlayerDataManager::GetDeviceID(), Platform::Get<IDeviceInfo>().UniqueIdentifier());
}

TEST_F(MenusTest, ALevelCanBeResumedRetriedOrGivenUp) {
  BootAt(1);
  Do("level 1");
  const int moves = Do("state")["level"]["moves"];
  Do("autoplay 1");
  OpenQuitPopup();
  Do({"key escape", "wait 0.5", "key escape", "expect popups []", fmt::format("expect level.moves {}", moves - 1)});
  OpenQuitPopup();
  Do({"tap Retry", fmt::format("await level.moves {}", moves), "wait 8", "tap PopupLiteTutorial/OK"});
  OpenQuitPopup();
  Do({"tap OK", R"(await scene "Lobby")", "expect currentLevel 1"});
}

TEST_F(MenusTest, TheSettingsQuitButtonClicksOnce) {
  BootAt(1);
  Do("level 1");
  TapWhenReady("Option");
  Do({"wait 1", "log", "tap Quit"});
  const Json heard = Do("log")["sounds"];
  EXPECT_EQ(std::ranges::count(heard, Json(SoundSFX::ClipOf(SFXIndex::ButtonClick))), 1) << heard;
  Do(R"(expect popups has "PopupGameQuit")");
}

TEST_F(MenusTest, BoostersCostWhatTheirRowSaysAndAreKeptThoughTheGameEndsAtOnce) {
  BootAt(1, "--pref CCC=176");
  Do({"level 1", "settle"});
  player().UpdateBoosterData(BoosterType::HBomb, 0);
  PopupInGameItemStore::OpenFor(BoosterType::HBomb);
  Do("wait 2");
  for (const char* price : {"19", "55", "108", "176"}) Do(fmt::format(R"(expect texts has "{}")", price));
  Do({"tap Bundle4/Buy", "expect coins 0", "expect popups []", "restart", "wait 1"});
  EXPECT_EQ(player().GetBoosterCount(BoosterType::HBomb), 10);
}

TEST_F(MenusTest, EveryTutorialCardPlaysItsLesson) {
  BootAt(1);
  Do("wait 3");
  for (int index = 0; index < 7; ++index) {
    PopupManager::Instance().Open<PopupLiteTutorial>(PopupType::PopupLiteTutorial)->SetData(index);
    Do({"wait 4", "tap OK", "expect popups []"});
  }
}

TEST_F(MenusTest, BannersStackAndRemoveThemselves) {
  BootAt(1);
  Do("wait 3");
  BannerManager& banners = BannerManager::Instance();
  EXPECT_EQ(banners.Open(BannerType::CompleteQuest), nullptr);
  banners.Open(BannerType::BannerUpdate);
  banners.Open(BannerType::BannerUpdate);
  Do("wait 2.7");
  EXPECT_EQ(Shown("GoToMarket"), 2);
  Do("wait 0.3");
  EXPECT_EQ(Shown("GoToMarket") + banners.OpenedBannerCount, 0);
}

}  // namespace
}  // namespace plosk
