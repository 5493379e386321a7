/*
 * Runs the game against a local backend and checks both what reaches it and how the game copes
 * with answers that are late, refused or unreadable. Launch sets what the backend offers and then
 * boots the game on it, and Sabotage lets a test answer chosen requests itself. TakeEvents shows
 * what arrived at the backend, while the watch shows what happened inside the game.
 */
#include "ads/ad_network_manager.hpp"
#include "ads/consent/app_tracking_transparency_server_request.hpp"
#include "ads/event_watch.hpp"
#include "engine/services/http.hpp"
#include "engine/services/settings.hpp"
#include "engine/services/wall_clock.hpp"
#include "screens/widgets/market_version_checker.hpp"
#include "support/game_test.hpp"
#include "support/watched_backend.hpp"

namespace plosk {

namespace {

using testing::ElementsAre;

class OnlineServicesTest : public GameTest {
 protected:
  void Launch(const Json& services = Json::object()) {
    // Written before the boot, because the game already asks the backend for these while it
    // launches.
    WriteFile(backend.content.path / "services.json", services.dump());
    Boot("--now 2026-03-02T10:00:00 --setting backend=" + backend.server->Url());
  }

  // The names of the events that have reached the publisher since the last call.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    for (const auto& request : backend.TakeRequests("/analytics/event"))
      names.push_back(Json::parse(request.body)["ev_name"]);
    return names;
  }

  WatchedBackend backend;
  EventWatch watch;
};

TEST_F(OnlineServicesTest, ThePublisherHearsOfTheInstallOnceAndOfEveryLaunch) {
  Launch();
  Do("wait 2");
  const auto requests = backend.TakeRequests("/analytics/event");
  ASSERT_EQ(requests.size(), 2u);
  const Json registered = Json::parse(requests[0].body), started = Json::parse(requests[1].body);
  // The install is reported without a user id, and the session start that follows carries the
  // device's. The shared p_user_id ties the two together.
  EXPECT_EQ(registered, (Json{{"ev_name", "registered"},
                              {"user_id", nullptr},
                              {"p_user_id", started["p_user_id"]},
                              {"params", Json::array()}}));
  EXPECT_EQ(started["user_id"], Do("pref Device")["value"]);
  EXPECT_TRUE(started["params"].is_null());
  EXPECT_EQ(requests[0].headers.at("x-api-key"), Settings().String("ZentrelAnalyticsConfig.apiKey"));

  Do({"restart", "wait 2"});
  EXPECT_THAT(TakeEvents(), ElementsAre("session_start"));

  WriteFile(Engine::Current().DataFolder() / "AppEventRestore.json", "[{\"Index\":");
  Do({"restart", "wait 2"});
  EXPECT_THAT(TakeEvents(), ElementsAre("session_start"));
  EXPECT_EQ(log.Count("is damaged"), 1);

  // This is well-formed JSON whose number is too large for a double, so it fails in another way
  // than the cut-off text above. Both must count as damage and leave the launch working.
  WriteFile(Engine::Current().DataFolder() / "AppEventRestore.json", "[1e400]");
  Do({"restart", "wait 2"});
  EXPECT_THAT(TakeEvents(), ElementsAre("session_start"));
  EXPECT_EQ(log.Count("is damaged"), 2);
}

TEST_F(OnlineServicesTest, UndeliveredEventsAreRetriedEverMoreSlowlyAndSurviveARestart) {
  backend.Sabotage([](const backend::Request&) { return backend::Answer{.status = 503}; });
  Launch();
  Do("wait 29");  // Attempts at 0, 5 and 15 seconds; the next is due at 30.
  // The same event is tried three times: the session start waits behind the install and is not
  // sent ahead of it.
  EXPECT_THAT(TakeEvents(), ElementsAre("registered", "registered", "registered"));
  backend.Sabotage({});
  Do({"restart", "wait 2"});
  // What was left undelivered goes first and in its old order, then the session start of the new
  // launch.
  EXPECT_THAT(TakeEvents(), ElementsAre("registered", "session_start", "session_start"));
}

TEST_F(OnlineServicesTest, NoSecretReachesALog) {
  Launch();
  // A level is opened so that the LevelStart token comes into use; without that, its absence from
  // the log would show little.
  Do({"wait 2", "level 1"});
  const std::string logged = fmt::format("{}{}", fmt::join(log.lines, "\n"), Json(watch.events).dump());
  for (const char* key : {"MaxSdkSettings.sdkKey", "bidding.appID", "bidding.rewardID", "attribution.adjustAppToken",
                          "attribution.tokens.LevelStart", "ZentrelAnalyticsConfig.apiKey"}) {
    EXPECT_EQ(logged.find(Settings().String(key)), logged.npos) << key;
  }
}

TEST_F(OnlineServicesTest, TheAgeIsAskedOnceFromTheSecondLaunchAndAdsWaitForIt) {
  Launch({{"ageGate", 3}});
  Do({"wait 2", "expect texts lacks \"Accept\"", "restart"});
  watch.events.clear();
  Do({"wait 2", "expect texts has \"Accept\"", "key escape", "expect buttons lacks \"Accept\""});
  // Zero, letters and a minus sign are no age, so the button stays away. Three backspaces empty
  // the field even after the longest of them.
  for (const char* typing : {"type 0", "type abc", "type -"}) {
    Do({typing, "expect buttons lacks \"Accept\"", "key backspace", "key backspace", "key backspace"});
  }
  EXPECT_EQ(watch.Count("initialized"), 0);
  std::optional<bool> earned;
  AdNetworkManager::Instance().ShowRewardAVIAd([&](bool success) { earned = success; });
  // Until the age is given a reward request is answered with false at once, not left open.
  EXPECT_EQ(earned, false);

  // Only the first three digits are kept, so 250 is stored, while the reported age stops at 100.
  Do({"type 25099999999", "tap Accept", "wait 1"});
  EXPECT_EQ(Do("pref VGFP_Ages")["value"], 250);
  EXPECT_EQ(watch.Count("PLAYER_AGE_GATE_START"), 1);
  EXPECT_EQ(watch.Last("PLAYER_AGE")["parameters"]["PLAYER_AGE"], 100);
  EXPECT_EQ(watch.Count("initialized"), 1);

  // These 730 days end on 1 March 2028, a day short of two calendar years because of the leap day,
  // and still add two to the age.
  Clock().Advance(std::chrono::days(2 * 365));
  Do({"restart", "wait 2", "expect texts lacks \"Accept\""});
  EXPECT_EQ(Do("pref VGFP_Ages")["value"], 252);
}

TEST_F(OnlineServicesTest, ConsentAnswersThatDoNotReadAreRefusedAndKeepTheAgeGiven) {
  Launch({{"ageGate", 1}});
  Do({"wait 2", "type 30", "tap Accept", "wait 1"});
  backend.Sabotage([](const backend::Request& request) {
    const bool isConsent = request.path.ends_with("gg_family") || request.path.ends_with("CommonConfig.php");
    // One number that does not fit a double spoils the whole answer, including the fields that
    // could be read. Returning nullopt leaves all other requests to the real backend.
    return isConsent ? std::optional(backend::Answer{R"({"popup_on_android":1,"return_data":{"ATT_ENABLE":1e400}})"})
                     : std::nullopt;
  });
  watch.events.clear();
  Do({"restart", "wait 2", R"(expect texts lacks "Accept")"});
  EXPECT_EQ(watch.Count("initialized"), 1);
  EXPECT_EQ(Do("pref VGFP_Ages")["value"], 30);
  EXPECT_EQ(log.Count("The age gate's answer is refused"), 1);

  std::optional<bool> tracked;
  AppTrackingTransparencyServerRequest::Send("QPV", "1.0.0", [&](bool enabled) { tracked = enabled; });
  // The first wait lets the answer arrive, and the short one after it gives the game a frame in
  // which to call the handler.
  Http().WaitUntilIdle(10);
  Do("wait 0.1");
  EXPECT_EQ(tracked, false);
  EXPECT_EQ(log.Count("The tracking consent answer is refused"), 1);
}

TEST_F(OnlineServicesTest, ASilentConsentServiceOnlyDelaysTheAds) {
  std::atomic<bool> isSilent = true;
  backend.Sabotage([&](const backend::Request& request) {
    // Blocks the thread serving this request until the flag changes, so the game has to give up by
    // its own patience of 4 seconds.
    if (request.path.ends_with("gg_family")) isSilent.wait(true);
    return std::nullopt;
  });
  Launch({{"ageGate", 1}});
  Http().patience = 4;
  Do("wait 4");
  EXPECT_EQ(watch.Count("initialized"), 0);
  Do({"wait 2", "expect texts lacks \"Accept\""});
  EXPECT_EQ(watch.Count("initialized"), 1);
  // The held request must be let go before the server is destroyed, and both game and server must
  // end while isSilent still exists, since the handler refers to it.
  isSilent = false;
  isSilent.notify_all();
  driver.reset();
  backend.server.reset();
}

TEST_F(OnlineServicesTest, ANewerVersionInTheStoreIsNoticed) {
  // The spaces inside the version must not keep it from being read as newer.
  Launch({{"storeVersion", "99. 2. 4"}});
  Do("wait 3");
  EXPECT_EQ(Node::Root().GetInChildren<MarketVersionChecker>()->CurrentVersionState, VersionState::OldVersion);
  Do(R"(expect buttons has "GoToMarket")");
}

}  // namespace

}  // namespace plosk
