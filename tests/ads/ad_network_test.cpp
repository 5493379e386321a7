/*
 * Plays the game through scripted commands and checks when banners and full-screen ads appear,
 * what they do to sound and game time, and how reward requests are answered. Most tests start with
 * Launch, then read the ad manager's own state, the events gathered by the watch, and the reward
 * outcomes collected in order in answers. The last test drives the combined service by itself,
 * with networks that leave the request open, so it boots no game.
 */
#include "ads/ad_network_manager.hpp"
#include "ads/event_watch.hpp"
#include "ads/service/combined_advertisements_service.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/services/settings.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"
#include "support/game_test.hpp"

namespace plosk {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
 protected:
  void Launch(std::string_view options = "") {
    Boot(options);
    Ads().ShowBanner();  // Before any network is ready.
    Do("wait 2");
  }

  static AdNetworkManager& Ads() { return AdNetworkManager::Instance(); }
  static bool HasBanner() { return Platform::Device().Find("BannerAd") != nullptr; }
  void AskForReward() {
    Ads().ShowRewardAVIAd([this](bool earned) { answers.push_back(earned); });
  }

  // Closes the ad it opened, so calls can follow one another. A refusal returns at once and lets
  // no game time pass, which keeps the waits in the tests exact.
  bool ExitShowsAd() {
    if (!Ads().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Exit)) return false;
    Do({"wait 0.5", "tap CloseAd"});
    return true;
  }

  EventWatch watch;
  std::vector<bool> answers;
};

TEST_F(AdsTest, InterstitialsBeginAtEitherLimitAndGoOnUntilAPurchase) {
  Launch();
  Ads().GameClearedCountForAD = 4;
  // Launch has already spent 2 seconds, so this makes 177, and four clears are not enough either.
  // Four seconds more make 181, and the time alone is then enough.
  Do("wait 175");
  EXPECT_FALSE(ExitShowsAd());
  Do("wait 4");
  EXPECT_TRUE(ExitShowsAd());
  // Showing an ad does not start the wait again, so the next one is due at once.
  EXPECT_TRUE(ExitShowsAd());

  Ads().ResetAdTime();
  EXPECT_FALSE(ExitShowsAd());
  // With the time just reset, only the fifth clear can make this ad due.
  Ads().GameClearedCountForAD = 5;
  EXPECT_TRUE(ExitShowsAd());
  EXPECT_EQ(watch.Count("Interstitial show"), 3);
  EXPECT_EQ(watch.Count("InterstitialAdImpression"), 3);
}

TEST_F(AdsTest, TheLobbyGetsItsBannerAndNextShowsOneInterstitial) {
  // Launch is not used here, because it asks for a banner itself and the lobby has to be the one
  // to ask. With the delay at 3 there is none at 2.5 seconds, but there is one at 6.5.
  Boot("--setting ads.delay=3");
  Do("wait 2.5");
  EXPECT_FALSE(HasBanner());
  Do("wait 4");
  EXPECT_TRUE(HasBanner());
  EXPECT_EQ(watch.Count("SessionStart"), 1);

  // The win that follows is the fifth clear, which makes an interstitial due on the way to the
  // next level.
  Ads().GameClearedCountForAD = 4;
  Do("level 1");
  EXPECT_FALSE(HasBanner());
  Do({"autoplay", R"(await popups ["PopupGameClearNew"])", "wait 2", "tap OK", "wait 4", "tap CloseAd", "wait 4"});
  Do(R"(expect popups ["PopupGameStart"])");
  EXPECT_EQ(watch.Count("Interstitial show"), 1);
  EXPECT_EQ(watch.Last("POPUP_LEVEL_CLEARED")["parameters"]["PLAYER_ACTION"], "Next");
  EXPECT_TRUE(!Ads().IsFullScreenShowing() && Audio().EffectsEnabled());
}

// A phone's banner lies along the bottom of its screen, however much taller than the game's layouts the screen is.
TEST_F(AdsTest, TheBannerLiesOnTheWindowsBottomEdge) {
  for (const char* size : {"640x1136", "720x1600"}) {
    SCOPED_TRACE(size);
    Launch(fmt::format("--size {}", size));
    const Node* banner = Platform::Device().Find("BannerAd");
    ASSERT_TRUE(banner);
    const Node* plate = banner->Find("Plate");
    ASSERT_TRUE(plate);
    // Heights are measured from the middle, for the plate and the screen alike, so a bottom edge
    // lies at minus half the height.
    EXPECT_NEAR(plate->ToWorld({0, -plate->Size().y / 2}).y, -Screen().VisibleSize().y / 2, .5f);
  }
}

TEST_F(AdsTest, VeteranNonPayersOfSomeCountriesAreDueAfterOneWin) {
  Launch("--pref CountryCode=ID");
  // The same single clear is too few at level 99 and enough at level 100.
  Ads().GameClearedCountForAD = 1;
  PlayerDataManager::Instance().CurrentLevelNo = 99;
  EXPECT_FALSE(ExitShowsAd());
  PlayerDataManager::Instance().CurrentLevelNo = 100;
  EXPECT_TRUE(ExitShowsAd());
}

TEST_F(AdsTest, ARewardedAdPaysOnceAndOnlyIfWatched) {
  Launch("--pref SoundEffect=0");
  EXPECT_TRUE(HasBanner());
  AskForReward();
  // Game time must stand still under the ad, although the script waits 5.1 seconds.
  const double gameTime = Time().now;
  Do("wait 5.1");
  EXPECT_EQ(Time().now, gameTime);
  EXPECT_FALSE(HasBanner());
  EXPECT_EQ(Audio().MusicVolume(), 0);
  Do({"tap CloseAd", "wait 1"});
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_TRUE(HasBanner());
  EXPECT_EQ(Audio().MusicVolume(), 1);
  // The player had turned effects off before the ad, so its end must bring back that choice and
  // not simply switch them on.
  EXPECT_FALSE(Audio().EffectsEnabled());

  AskForReward();
  // Left after 4 seconds, the ad pays nothing. The escape key must close the ad alone and leave
  // the popup beneath it open.
  Do({"wait 4", "key escape", "wait 1", R"(expect popups ["PopupEventDailySpinReward"])"});
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(AdsTest, AnAdWatchedInALevelLeavesNoBannerOverItsButtons) {
  Launch("--pref LocalGid=30");
  Do({"level 30", "wait 2", "tap AdBooster", "wait 6", "tap CloseAd", "wait 4"});
  EXPECT_FALSE(HasBanner());
  Do(R"(expect buttons has "Hammer")");
}

TEST_F(AdsTest, ASecondRequestIsDropped) {
  Launch();
  AskForReward();
  AskForReward();
  // Both requests made under the open ad vanish without an answer, so answers ends with one entry
  // and not three.
  Ads().ShowInterstitalAd();
  Do({"wait 6", "tap CloseAd", "wait 1"});
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_EQ(watch.Count("Reward show") + watch.Count("Interstitial show"), 1);
  EXPECT_FALSE(Ads().IsFullScreenShowing());
  EXPECT_TRUE(HasBanner() && Audio().EffectsEnabled());
}

TEST_F(AdsTest, AHandlerMayStartTheNextAd) {
  Launch();
  // The handler opens a second ad while the first is being closed. The rest of that closing must
  // not bring back the banner or the effects, which now belong to the second ad.
  Ads().ShowRewardAVIAd([this](bool) { AskForReward(); });
  Do({"wait 6", "tap CloseAd", "wait 6"});
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_TRUE(Ads().IsFullScreenShowing());
  EXPECT_FALSE(HasBanner() || Audio().EffectsEnabled());
  Do("tap CloseAd");
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, WithoutFillLoadsAreRetriedAndThenTheRequestFails) {
  Launch("--setting ads.outcome=no-fill");
  Do("wait 20");
  EXPECT_EQ(watch.Count("Banner load"), 4);
  watch.events.clear();

  AskForReward();
  Do("wait 3.9");
  // Two loads fall within 3.9 seconds and a third within the next ten. Only after that is the
  // request answered with false.
  EXPECT_EQ(watch.Count("Reward load"), 2);
  EXPECT_THAT(answers, IsEmpty());
  Do("wait 10");
  EXPECT_EQ(watch.Count("Reward load"), 3);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_TRUE(!Ads().IsFullScreenShowing() && Audio().EffectsEnabled());

  // This request has to fail within the second, or the one after it would be dropped as a
  // duplicate.
  Settings().Set("ads.outcome", "broken");
  AskForReward();
  Do("wait 1");
  Settings().Set("ads.outcome", "fill");
  AskForReward();
  Do({"wait 6", "tap CloseAd"});
  EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST_F(AdsTest, AdsFreeLastsAndKeepsTheRewards) {
  Launch();
  Ads().SetNoAds();
  Do("restart");
  Ads().ShowBanner();
  Do("wait 1");
  // Both kinds of interstitial are tried before the reward. Had either opened, the reward request
  // would have been dropped and answers left empty.
  EXPECT_FALSE(Ads().ShowInterstitialAdOrRewardAd(AdAccessedBy::Game_Retry, true));
  Ads().ShowInterstitalAd();
  AskForReward();
  Do({"wait 6", "tap CloseAd", "wait 1"});
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_FALSE(HasBanner());
}

// Keeps the request that it is given, for the test to settle.
struct IdleNetwork : IAdvertisementsService {
  void Initialize() override {}
  bool IsAvailable() const override { return true; }
  bool IsAdReady(AdType) const override { return true; }
  void Register(AdType, const std::string&) override {}
  void Show(AdType, AdResultHandler onResult, Action onFallback, const std::any&) override {
    answer = onResult;
    fallBack = onFallback;
  }
  void LoadAd(AdType) override {}
  void CloseAds(AdType) override {}
  bool IsAdsShowing(AdType) const override { return false; }
  BannerRect GetBannerSize() const override { return {}; }
  DateTime GetWatchedTime(AdType) const override { return {}; }

  AdResultHandler answer;
  Action fallBack;
};

TEST(CombinedAds, ARequestWalksTheNetworksByWeightAndIsAnsweredOnce) {
  IdleNetwork light, heavy;
  CombinedAdvertisementsService ads;
  ads.AddService(1, light);
  ads.AddService(2, heavy);
  ads.Register(AdType::Reward, "unit");
  ads.Register(AdType::Interstitial, "");
  std::vector<bool> answers;
  const auto note = [&](bool success, bool, AdType) { answers.push_back(success); };

  ads.Show(AdType::Reward, note);
  // The network of weight 2 is asked first, and the lighter one hears nothing until that one falls
  // back.
  ASSERT_TRUE(heavy.fallBack && !light.answer);
  heavy.fallBack();
  light.answer(true, false, AdType::Reward);
  // A late fallback from a network already passed over must not answer the request a second time.
  heavy.fallBack();
  EXPECT_THAT(answers, ElementsAre(true));

  ads.Show(AdType::Reward, note);
  heavy.fallBack();
  // No network is left after this fallback, so the request is answered with false.
  light.fallBack();
  ads.Show(AdType::Interstitial, note);
  EXPECT_THAT(answers, ElementsAre(true, false, false));
}

}  // namespace

}  // namespace plosk
