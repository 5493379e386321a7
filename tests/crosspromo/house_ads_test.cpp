/*
 * The whole game runs against a local backend, and the tests check which network fills a
 * placement, what the player can do during a house ad and what is reported back. A test edits the
 * catalogue or spoils an answer first and then launches, since the launch writes the catalogue
 * out; after that it steps time and input by text commands. Reading the received requests also
 * empties them, so a check covers the stretch since the last one. Where the house SDK has nothing
 * to show, the mediation's own ad is expected in its place.
 */
#include <httplib.h>

#include "ads/ad_network_manager.hpp"
#include "board/records/map_data.hpp"
#include "crosspromo/promotion_test.hpp"
#include "crosspromo/sdk/cross_promotion_networks.hpp"
#include "crosspromo/sdk/cross_promotion_sdk.hpp"
#include "crosspromo/views/cross_promotion_full_screen_ui.hpp"
#include "engine/input/input.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/util/utils.hpp"
#include "support/lying_media.hpp"
#include "support/on_screen.hpp"

namespace plosk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An answer with a number where none fits is refused as a whole, as one that does not parse is.
TEST(HouseAdAnswers, ANumberThatIsNoWholeOneOrDoesNotFitSpoilsTheAnswer) {
  const auto ad = [](const char* id) {
    return fmt::format(R"({{"data":{{"banner":{{"ad_id":{},"placement_type":"banner","resource_url":"x/a.png"}}}}}})",
                       id);
  };
  EXPECT_EQ(CrossPromotionNetworks::ReadRequestAnswer(ad("7")).at(AdType::Banner).Id, 7);
  EXPECT_EQ(CrossPromotionNetworks::ReadSessionAnswer(R"({"data":{"banner_placement_ratio":50}})")[AdType::Banner], 50);
  // 2147483648 is one above the largest 32-bit int, 1.5 has a fraction and 4.44444e+101 is far out
  // of range, so each number fails in its own way.
  for (const char* id : {"4.44444e+101", "1.5", "2147483648"}) {
    EXPECT_THROW(CrossPromotionNetworks::ReadRequestAnswer(ad(id)), std::exception) << id;
    EXPECT_THROW(
        CrossPromotionNetworks::ReadSessionAnswer(fmt::format(R"({{"data":{{"reward_placement_ratio":{}}}}})", id)),
        std::exception)
        << id;
  }
}

// Without the featured title only house ads are left, and a ratio of 100 lets them fill every
// placement. Both are set on the catalogue in memory, so a test may still change them until it
// launches.
class HouseAdsTest : public PromotionTest {
 protected:
  HouseAdsTest() {
    catalogue.erase("featured");
    SetRatios(100);
  }

  void SetRatios(int ratio) { catalogue["ratios"] = {{"banner", ratio}, {"interstitial", ratio}, {"reward", ratio}}; }

  // Leaves one ad in the catalogue, with the id 1.
  void Offer(const char* placement, const char* file, int skip = 0) {
    catalogue["ads"] =
        Json::array({{{"id", 1}, {"placement", placement}, {"title", "T"}, {"file", file}, {"skip", skip}}});
  }

  void Show(AdType placement) {
    // The callback may run long after this returns, at the ad's close, so it writes to a member
    // that outlives the call.
    results.clear();
    AdNetworkManager::Instance().Show(placement, [this](bool success) { results.push_back(success); });
    Do("wait 0.5");
  }

  // The analytics since the last call, such as "skip 1".
  std::vector<std::string> TakeLogs() {
    // Without this wait a report still under way would turn up in the next call's list instead.
    Http().WaitUntilIdle(10);
    std::vector<std::string> logs;
    // The empty filter takes every request, so media and session requests are dropped here too,
    // and a later count of them starts from zero.
    for (const backend::Request& request : backend.TakeRequests("")) {
      if (request.method == "PUT" && request.path.starts_with("/v1/"))
        logs.push_back(request.path.substr(4) + " " + Json::parse(request.body).value("ad_id", ""));
    }
    return logs;
  }

  static bool IsMediationShowing() { return Node::Root().Find("FullScreenAd") != nullptr; }
  static Path Cache() {
    return Engine::Current().DataFolder() / fmt::format("zentrel_{}", Prefs().GetInt("zentrel_cross_promotion_folder"));
  }

  std::vector<bool> results;
};

TEST_F(HouseAdsTest, StartsWithASessionAndOneAdForEachPlacementAndLogsNoSecret) {
  Launch();
  std::map<std::string, int> counts;
  for (const backend::Request& request : backend.TakeRequests("")) {
    ++counts[request.path.starts_with("/promo/media") ? "media" : request.path];
    if (request.path != "/v1/session") continue;
    EXPECT_EQ(request.Text("key"), Settings().String("ZentrelCrossPromotionKey.live"));
    EXPECT_EQ(request.Text("user_id"), Platform::Get<IDeviceInfo>().UniqueIdentifier());
  }
  EXPECT_EQ(counts["/v1/session"], 1);
  for (const char* path : {"/v1/request", "media", "/v1/loaded"}) EXPECT_EQ(counts[path], 3) << path;
  // Only the SDK's own lines are searched. The key and the device's identifier did go out in the
  // session request, so they were at hand to be logged.
  for (const std::string& line : log.lines) {
    if (!line.starts_with("[ZCrossPromotion")) continue;
    EXPECT_EQ(line.find(Settings().String("ZentrelCrossPromotionKey.live")), line.npos) << line;
    EXPECT_EQ(line.find(Platform::Get<IDeviceInfo>().UniqueIdentifier()), line.npos) << line;
  }
}

TEST_F(HouseAdsTest, MediationServesEverythingAtRatioZeroOrWithoutASession) {
  // Either cause is tested alone: a good session with a ratio of 0, then a ratio of 100 with a
  // session answered by 500.
  for (const bool hasSession : {true, false}) {
    SetRatios(hasSession ? 0 : 100);
    if (!hasSession) Spoil("/session", {.status = 500});
    Launch();
    EXPECT_EQ(CrossPromotionSdk::IsInitialized(), hasSession);
    EXPECT_TRUE(Node::Root().Find("BannerAd"));
    TakeLogs();
    Show(AdType::Reward);
    EXPECT_TRUE(IsMediationShowing());
    EXPECT_THAT(TakeLogs(), IsEmpty());
  }
}

TEST_F(HouseAdsTest, TheBannerChangesEveryFifteenSecondsAndPassesOverWhatItCannotShow) {
  catalogue["ads"].push_back({{"id", 9}, {"placement", "banner"}, {"title", "T"}, {"file", "pond.mp4"}});
  Launch();
  AdNetworkManager::Instance().ShowBanner();
  Do("wait 0.5");
  EXPECT_THAT(TakeLogs(), testing::Contains("impression 1"));
  // Counted from the show, 0.5 + 11 = 11.5 seconds still have the first ad; 16.5 bring the second;
  // 31.5 bring the video, which is loaded and passed over; 46.5 come round to the first again.
  Do("wait 11");
  EXPECT_THAT(TakeLogs(), IsEmpty());
  Do("wait 5");
  EXPECT_THAT(TakeLogs(), testing::UnorderedElementsAre("loaded 2", "impression 2"));
  Do("wait 15");
  EXPECT_THAT(TakeLogs(), ElementsAre("loaded 9"));
  Do("wait 15");
  EXPECT_THAT(TakeLogs(), testing::UnorderedElementsAre("loaded 1", "impression 1"));

  AdNetworkManager::Instance().HideBanner();
  Do("wait 16");
  EXPECT_FALSE(CrossPromotionSdk::IsShowing(AdType::Banner));
  EXPECT_THAT(TakeLogs(), IsEmpty());
}

TEST_F(HouseAdsTest, APictureReportsItsClickAndCanBeClosedAfterFifteenSeconds) {
  Offer("interstitial", "pond_poster.png");
  Launch();
  Show(AdType::Interstitial);
  // The tap is in the middle of the screen and of the picture, so all four fractions come out as
  // 0.5, sent as text.
  Do({"tap 320 568", "wait 0.2"});
  const auto clicks = backend.TakeRequests("/click");
  ASSERT_EQ(clicks.size(), 1u);
  const Json parameters = Json::parse(clicks[0].body)["params"];
  for (const char* name : {"screen_rx", "screen_ry", "media_rx", "media_ry"}) EXPECT_EQ(parameters[name], "0.5");
  EXPECT_THAT(TakeOpened(), ElementsAre("/promo/store?title=T"));

  // By the checks 0.5 + 0.2 + 13 = 13.7 seconds have passed: there is no way out yet, and the back
  // key must not reach the popup beneath either. Two more seconds pass the fifteenth, where the
  // finish is reported.
  Do({"key escape", "wait 13", R"(expect buttons lacks "CloseHouseAd")", R"(expect buttons lacks "SkipHouseAd")",
      R"(expect popups ["PopupEventDailySpinReward"])", "wait 2"});
  EXPECT_THAT(TakeLogs(), ElementsAre("finish 1"));
  Do({"tap CloseHouseAd", "wait 1"});
  EXPECT_THAT(results, ElementsAre(true));
  // Taking the reports just before the close emptied the list of requests, so this one fetch
  // belongs to the next ad.
  EXPECT_EQ(backend.TakeRequests("pond_poster.png").size(), 1u) << "the file is released, and fetched anew";
}

// A level waits for the house ad that its scene met; the game takes input meanwhile, and the board once the level has
// begun.
TEST_F(HouseAdsTest, ALevelThatWaitsForAnAdTakesInputMeanwhile) {
  Offer("interstitial", "pond_poster.png");
  Launch();
  Show(AdType::Interstitial);
  MapData::main = MapData::LoadForPlay(1);
  SceneControlManager::Instance().LoadScene(SceneType::Game);
  Do({"wait 3", R"(expect scene "Game")", "expect level null"});
  EXPECT_FALSE(Input().IsLocked());
  // The ad has been up for 0.5 + 3 + 13 = 16.5 seconds, past the fifteen for which a picture holds
  // its close button back.
  Do({"wait 13", "tap CloseHouseAd", "wait 0.1"});
  EXPECT_TRUE(Input().IsLocked()) << "the scene is still coming up";
  Do({"wait 2", "expect level.gid 1"});
  EXPECT_FALSE(Input().IsLocked());
}

TEST_F(HouseAdsTest, ASkippedRewardedAdPaysAtItsClose) {
  Offer("reward", "pond.mp4", 5);
  Launch();
  TakeLogs();
  Show(AdType::Reward);
  // The skip is due at 5 seconds: at 0.5 + 4 = 4.5 there is no button, and at 5.5 there is. The
  // five seconds after the skip show that waiting alone pays nothing.
  Do({"wait 4", R"(expect buttons lacks "SkipHouseAd")", "wait 1", "tap SkipHouseAd", "wait 5"});
  EXPECT_THAT(TakeLogs(), ElementsAre("impression 1", "skip 1"));
  EXPECT_THAT(results, IsEmpty());
  Do("tap CloseHouseAd");
  EXPECT_THAT(results, ElementsAre(true));
}

// Whatever the server asks, the skip or the close button and the back key let the player out once the ad has counted
// as watched, and the back key does nothing before that.
TEST_F(HouseAdsTest, NoServerTimeHoldsThePlayerPastThirtySeconds) {
  const struct {
    const char* file;
    int skippableAfter;
    // Seconds after which the player can leave: 2000000000 is cut to 30, -7 gives a picture its
    // usual 15, and the long video with 0 is held for 30.
    double wayOut;
    // A picture's showing is over when it can be left; a longer video is skipped first, and then closed.
    int backKeys;
  } cases[] = {{"pond_poster.png", 2000000000, 30, 1}, {"pond_poster.png", -7, 15, 1}, {"balloons.mp4", 0, 30, 2}};
  for (const auto& [file, skippableAfter, wayOut, backKeys] : cases) {
    SCOPED_TRACE(skippableAfter);
    const Json ad{{"ad_id", 4},
                  {"placement_type", "interstitial"},
                  {"skippable_after", skippableAfter},
                  {"resource_type", std::string_view(file).ends_with(".mp4") ? "video" : "image"},
                  {"resource_url", backend.server->Url() + "/promo/media/" + file},
                  {"landing_destination", backend.server->Url() + "/promo/store?title=T"}};
    Spoil("/request", {Json{{"data", {{"interstitial", ad}}}}.dump()});
    log.lines.clear();
    Launch();
    Show(AdType::Interstitial);
    // With a way out at 15, the key is first pressed at 0.5 + 14 = 14.5 seconds and must do
    // nothing; the next press comes at 15.7.
    Do({fmt::format("wait {}", wayOut - 1), "key escape", "wait 0.2"});
    EXPECT_TRUE(CrossPromotionSdk::IsShowing(AdType::Interstitial));
    Do("wait 1");
    for (int i = 0; i < backKeys; ++i) Do({"key escape", "wait 0.2"});
    EXPECT_FALSE(CrossPromotionSdk::IsShowing(AdType::Interstitial));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(log.Count("asks to hold the player for 2000000000 seconds"), skippableAfter > 30 ? 1 : 0);
  }
}

TEST_F(HouseAdsTest, AVideoPlaysPausesWithoutFocusAndFinishesAfterThirtySeconds) {
  Offer("reward", "balloons.mp4");
  Launch();
  Show(AdType::Reward);
  const TemporaryFolder folder;
  // The play time's text changes by itself, so it is made invisible; a difference between two
  // pictures then comes from the video.
  const auto picture = [&] {
    Node::Root().Find("HouseReward")->Find("PlayTime")->SetOpacity(0);
    Engine::Current().SavePicture(folder.path / "frame.png");
    return ReadFile(folder.path / "frame.png");
  };
  const auto first = picture();
  Do("wait 11");
  const VideoPlayer& video = Node::Root().Find("HouseReward")->Require<CrossPromotionFullScreenUI>().Video();
  EXPECT_TRUE(picture() != first);
  TakeLogs();

  Engine::Current().SetFocused(false);
  Do("wait 10");
  Engine::Current().SetFocused(true);
  Do("wait 18");
  // Played time is 0.5 + 11 + 18 = 29.5 seconds. The ten without focus are left out; had the video
  // run on, it would be past its finish.
  EXPECT_NEAR(video.Position(), 29.5, .2);
  EXPECT_THAT(TakeLogs(), IsEmpty());
  // At 30.5 seconds the finish has been reported but the close button is still to come; by 33.5 it
  // is there, with no second report.
  Do({"wait 1", R"(expect buttons lacks "CloseHouseAd")"});
  EXPECT_THAT(TakeLogs(), ElementsAre("finish 1"));
  Do({"wait 3", R"(expect buttons has "CloseHouseAd")"});
  EXPECT_THAT(TakeLogs(), IsEmpty());

  // Closed, nothing keeps its last frame: the next video makes its own.
  const std::weak_ptr<Texture> shown = video.Picture();
  Do({"tap CloseHouseAd", "wait 0.2"});
  EXPECT_FALSE(CrossPromotionSdk::IsShowing(AdType::Reward));
  EXPECT_TRUE(shown.expired());
}

TEST_F(HouseAdsTest, AFullScreenLoadThatFailsIsTriedThreeTimesAndThenLeftToMediation) {
  // This parses, but offers two placements at once, neither with a placement_type, and counts as
  // an answer that cannot be used, whereas {} reads well and merely holds no ad.
  const std::string twins = R"({"data":{"banner":{"resource_url":"a"},"reward":{"resource_url":"b"}}})";
  const struct {
    const char* file;
    const char* spoiledPath;
    backend::Answer answer;
    const char* error;
  } cases[] = {
      {"pond.mp4", "/request", {.status = 500}, "NetworkError"},
      {"pond.mp4", "/request", {""}, "NetworkResultEmpty"},
      {"pond.mp4", "/request", {twins}, "NetworkResultException"},
      {"pond.mp4", "/request", {"{}"}, "NoAdData"},
      {"pond.mp4", ".mp4", {.status = 500}, "NetworkError"},
      {"pond.mp4", ".mp4", {"no video"}, "TimeOutVideoPrepare"},
      {"pond_banner.png", ".png", {"no picture"}, "NoAdResource"},
      {"..", "/..", {"x"}, "NoAdResource"},
      {"..\\MapData.txt", ".txt", {"x"}, "NoAdResource"},
  };
  // The media cases fail after a good answer to the request: by status, by content that does not
  // open or, in the last two, by a name that leads out of its folder, although the backend does
  // serve something for it.
  for (const auto& [file, spoiledPath, answer, error] : cases) {
    SCOPED_TRACE(error);
    Offer("reward", file);
    Spoil(spoiledPath, answer);
    log.lines.clear();
    Launch("--setting ZentrelCrossPromotionConfig.videoLoadingTimeOut=1");
    Do("wait 12");
    // The space after the name ends it, so an error whose name merely begins alike is not counted.
    EXPECT_EQ(log.Count(fmt::format("AdType: Reward / ErrorType: {} ", error)), 3);
    Show(AdType::Reward);
    EXPECT_TRUE(IsMediationShowing());
  }
}

// A video that does not open is given up at once, not after the whole loading time-out.
TEST_F(HouseAdsTest, AVideoThatDoesNotOpenIsRefusedWithoutWaitingOutTheTimeOut) {
  Offer("reward", "pond.mp4");
  Spoil(".mp4", {"no video"});
  Launch("--setting ZentrelCrossPromotionConfig.videoLoadingTimeOut=600");
  // Launch and wait make fifteen seconds in all, against a time-out of 600, so three failures mean
  // that none of them waited.
  Do("wait 12");
  EXPECT_EQ(log.Count("AdType: Reward / ErrorType: TimeOutVideoPrepare "), 3);
}

// A video is only opened as it is due to show: one whose container holds a picture track that does not decode loads,
// and then fails its show, which goes to the next network as a show without an ad does, and the next ad is asked for.
TEST_F(HouseAdsTest, AVideoThatDecodesNoPictureWhenDueFailsItsShow) {
  std::string undecodable = ReadFile(ContentFolder() / "promo/pond.mp4").value();
  // In an MP4 file the four letters mdat are followed by the media data. Zeros from there on ruin
  // the pictures, while the bytes before and the last 4096 stay as they were, so that the
  // container can still be read.
  const size_t pictures = undecodable.find("mdat") + 4;
  std::fill(undecodable.begin() + pictures, undecodable.end() - 4096, '\0');
  Offer("reward", "pond.mp4");
  Spoil(".mp4", {undecodable});
  Launch();
  EXPECT_THAT(TakeLogs(), testing::Contains("loaded 1"));
  EXPECT_TRUE(CrossPromotionSdk::IsLoaded(AdType::Reward));
  const int loads = log.Count("InvokeAdLoadedEvent / AdType: Reward");

  Show(AdType::Reward);
  EXPECT_TRUE(IsMediationShowing());
  EXPECT_FALSE(CrossPromotionSdk::IsShowing(AdType::Reward));
  EXPECT_EQ(log.Count("[ZCrossPromotionUI.ShowAd]"), 0);
  EXPECT_EQ(log.Count("InvokeAdShowFailedEvent / AdType: Reward / Id: 1"), 1);
  EXPECT_THAT(TakeLogs(), testing::Not(testing::Contains("impression 1")));
  Do("wait 1");
  EXPECT_EQ(log.Count("InvokeAdLoadedEvent / AdType: Reward"), loads + 1) << "the next ad is asked for";
}

TEST_F(HouseAdsTest, MediaWithMorePixelsThanAllowedAreRefusedAndLeftToMediation) {
  const struct {
    const char* file;
    std::optional<backend::Answer> served;
    const char* limit;
    const char* refusal;
    const char* error;
  } cases[] = {
      {"pond_poster.png", backend::Answer{PngClaiming(65535, 65535), "image/png"}, "8388608",
       "Refusing a picture of 65535 x 65535 pixels", "NoAdResource"},
      {"pond.mp4", std::nullopt, "100000", "Refusing a video of 384 x 480 pixels", "TimeOutVideoPrepare"},
  };
  // 65535 x 65535 is about 4.3 thousand million pixels against a limit of 8388608. The video's 384
  // x 480 = 184320 is ordinary, so its limit is lowered to 100000 instead.
  for (const auto& [file, served, limit, refusal, error] : cases) {
    SCOPED_TRACE(file);
    Offer("reward", file);
    backend.Sabotage([served](const backend::Request& request) {
      return request.path.starts_with("/promo/media") ? served : std::nullopt;
    });
    log.lines.clear();
    Launch(
        fmt::format("--setting media.maxPixels={} --setting ZentrelCrossPromotionConfig.videoLoadingTimeOut=1", limit));
    Do("wait 12");
    EXPECT_EQ(log.Count(refusal), 3);
    EXPECT_EQ(log.Count(fmt::format("AdType: Reward / ErrorType: {} ", error)), 3);
    Show(AdType::Reward);
    EXPECT_TRUE(IsMediationShowing());
  }
}

TEST_F(HouseAdsTest, ABannerCutOffInTransitLeavesNoFileAndIsTriedFourTimes) {
  httplib::Server cutter;
  cutter.Get(".*", [](const httplib::Request&, httplib::Response& response) {
    // A length of 1000 is announced, four bytes are written and false ends the transfer, so the
    // client holds a file that begins well and stops short.
    response.set_content_provider(1000, "image/png", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("\x89PNG", 4);
      return false;
    });
  });
  const std::string url = fmt::format("http://127.0.0.1:{}/cut.png", cutter.bind_to_any_port("127.0.0.1"));
  // The thread is joined when the test ends, and listening returns only once the server is
  // stopped, so the stop below must come first. Being declared after the server, the thread is
  // also gone before it.
  const std::jthread listener([&] { cutter.listen_after_bind(); });
  while (!cutter.is_running()) std::this_thread::yield();
  const Json ad{{"placement_type", "banner"}, {"resource_type", "image"}, {"resource_url", url}};
  Spoil("/request", {Json{{"data", {{"banner", ad}}}}.dump()});
  Launch("--pref NoAds=1");  // Asking for the banner would start a second series of loads.
  Do("wait 25");
  cutter.stop();
  EXPECT_EQ(log.Count("AdType: Banner / ErrorType: NetworkError"), 4);
  EXPECT_TRUE(std::filesystem::is_empty(Cache()));
}

// The lobby asks for the banner while the first failure waits for its retry: that makes no second series.
TEST_F(HouseAdsTest, AFailingBannerIsAskedForOnceAndThenAfterTwoFourAndSixSeconds) {
  backend.Sabotage([](const backend::Request& request) -> std::optional<backend::Answer> {
    const auto placement = request.fields.find("ad_type");
    if (placement == request.fields.end() || placement->second != "banner") return std::nullopt;
    return backend::Answer{.status = 500};
  });
  WriteFile(backend.content.path / "promo/catalogue.json", catalogue.dump());
  // The game is booted here instead of by Launch, whose three seconds of waiting would hide the
  // moment of the first request.
  Boot(fmt::format("--setting backend={}", backend.server->Url()));
  constexpr double kStep = 0.1;
  std::vector<double> times;
  for (double now = 0; now < 30; now += kStep) {
    Do(fmt::format("wait {}", kStep));
    for (const backend::Request& request : backend.TakeRequests("/request")) {
      if (request.fields.contains("ad_type") && request.fields.at("ad_type") == "banner") times.push_back(now);
    }
  }
  ASSERT_EQ(times.size(), 4u) << testing::PrintToString(times);
  const std::array gaps{2.0, 4.0, 6.0};
  // Each time is known only to one step of 0.1, so a gap between two of them may be off by 0.2.
  for (size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(times[i + 1] - times[i], gaps[i], 2 * kStep) << i;
  EXPECT_EQ(log.Count("AdType: Banner / ErrorType: NetworkError"), 4);
}

TEST_F(HouseAdsTest, ABannerThatDoesNotDecodeFallsBackWithoutAnImpression) {
  Offer("banner", "pond_banner.png");
  Spoil(".png", {"no picture"});
  Launch();
  AdNetworkManager::Instance().ShowBanner();
  Do("wait 1");
  // The load is reported although the picture does not decode, unlike for a full-screen ad, where
  // this already fails the load. Only the impression is withheld.
  EXPECT_THAT(TakeLogs(), ElementsAre("loaded 1"));
  EXPECT_TRUE(Node::Root().Find("BannerAd"));
}

// Their buttons share rows, and a long caption must not come out smaller than the others.
TEST_F(HouseAdsTest, TheSampleAndTheDebugPanelShowEveryCaptionAtFullSize) {
  const auto expectFullSize = [](std::string_view where) {
    for (const Text* text : Node::Root().GetAllInChildren<Text>()) {
      if (text->node.IsActiveInHierarchy()) EXPECT_FALSE(IsShrunk(*text)) << where << ": " << text->Value();
    }
  };
  Launch("--start promo-sample");
  Do({"tap Initialize", R"(await texts has "Initialized")"});
  expectFullSize("the sample");
  Do({"tap Debugger", R"(await texts has "State: SDK Initialized")"});
  expectFullSize("the debug panel");
}

TEST_F(HouseAdsTest, TheSampleAndTheDebugPanelEachWorkTheirOwnInstance) {
  Launch("--start promo-sample");
  Do({"tap Initialize", R"(await texts has "Initialized")", "tap LoadBanner", R"(await texts has "Banner loaded")",
      "tap ShowBanner", R"(expect texts has "Banner display finished")", "tap HideBanner"});
  Do({"tap Debugger", R"(await texts has "State: SDK Initialized")", "tap Live", "wait 1", "tap OpenReward",
      "expect texts has \"Placement(%): 100\"", "tap PageLoad", R"(await texts has "State: Reward loaded")"});
  EXPECT_FALSE(CrossPromotionSdk::IsLoaded(AdType::Reward));
  Do({"tap Back", "tap ClosePanel", "tap Debugger", "wait 1"});
  const std::vector<backend::Request> sessions = backend.TakeRequests("/session");
  EXPECT_EQ(sessions.size(), 3u);
  // The sample reports the version that the game reports.
  const std::string version = ConfigJson::Parse(Utils::GetResourcesStringFile("config.json.android")).AppVersion;
  // If both were equal, a sample that reported the built-in default would pass the check below
  // unnoticed.
  ASSERT_NE(version, ConfigJson{}.AppVersion);
  for (const backend::Request& session : sessions) EXPECT_EQ(session.fields.at("app_version"), version);
}

}  // namespace
}  // namespace plosk
