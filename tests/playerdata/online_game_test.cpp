#include "ads/analytics/app_event_manager.hpp"
#include "ads/event_watch.hpp"
#include "economy/store/order.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/settings.hpp"
#include "playerdata/facebook_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/tables/game_data_load_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/ui/ui_manager.hpp"
#include "support/game_test.hpp"
#include "support/watched_backend.hpp"

namespace plosk {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// The values of the settings that are keys, tokens or secrets, found by their names so that a new one is not missed.
void CollectSecrets(const Json& settings, bool isSecret, std::vector<std::string>& secrets) {
  constexpr size_t kShortest = 6;  // Shorter values, such as the secret's number, would be found in any log.
  for (const auto& [name, value] : settings.items()) {
    const std::string lower = ToLower(name);
    const bool secret = isSecret || std::ranges::any_of(std::array{"key", "token", "secret"}, [&](const char* word) {
                          return lower.find(word) != lower.npos;
                        });
    if (value.is_structured()) {
      CollectSecrets(value, secret, secrets);
    } else if (std::string text = value.is_string() ? value.get<std::string>() : value.dump();
               secret && text.size() >= kShortest) {
      secrets.push_back(std::move(text));
    }
  }
}

// Every line of every file in the folder.
std::string Contents(const Path& folder) {
  std::string all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.find(".db") == name.npos && !name.ends_with(".txt"))
      all += ReadFile(entry.path()).value_or("") + "\n";
  }
  return all;
}

// The whole game against a backend that the test can change and watch.
class OnlineGame : public GameTest, protected WatchedBackend {
 protected:
  void BootOnline(const std::string& options = "") {
    Boot(fmt::format("--data {} --setting backend={} {}", profile.path.string(), server->Url(), options));
    Do("wait 3");
  }

  std::vector<std::string> Popups() { return Do("state")["popups"]; }

  // Answers the login sheet with the command, and the question about posting that follows a login with no.
  void LogIn(std::string_view command) {
    UIManager::Instance().ShowLoading();
    FacebookManager::Instance().CallFBLogin(FacebookLoginFromWhere::Option_Popup);
    Do({"wait 0.5", command, "wait 1"});
    if (FacebookManager::Instance().IsLogin) Do({"tap \"Not now\"", "wait 1"});
  }

  std::string TokenSent() {
    NetRequestResume::Request();
    Do("wait 0.2");
    return TakeRequests("resume").at(0).Text("access_token");
  }

  TemporaryFolder profile;
};

TEST_F(OnlineGame, NewLevelsAreAnnouncedToPlayersNearTheEnd) {
  struct Case {
    const char* progress;
    bool announced;
    int level;
  };
  const Case cases[] = {{"--pref LocalGid=40 --pref AllClearedLevel=1", true, 41},
                        {"--pref LocalGid=20", true, 20},
                        {"--pref LocalGid=19", false, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    SetServerOption("MAX_LEVEL", 40);
    BootOnline();
    SetServerOption("MAX_LEVEL", 60);
    BootOnline(c.progress);
    EXPECT_EQ(std::ranges::count(Popups(), "PopupCommonInfo"), c.announced);
    EXPECT_EQ(Do("state")["currentLevel"], c.level);
  }
}

TEST_F(OnlineGame, ClosingTheNoticeRebuildsALobbyThatLacksTheNewLevels) {
  SetServerOption("MAX_LEVEL", 10);
  BootOnline();
  SetServerOption("MAX_LEVEL", 20);
  Do({"background 90000", "wait 3"});
  GameDataLoadManager::Instance().LobbyLoadedLevelBallCount = 10;
  const Ref<SceneClass> oldLobby = SceneControlManager::Instance().CurrentScene;
  Do({"tap OK", "wait 2", "expect scene \"Lobby\""});
  EXPECT_FALSE(oldLobby);
  EXPECT_THAT(Popups(), Not(Contains("PopupCommonInfo")));
}

TEST_F(OnlineGame, RequestsCarryTheTokenOnlyWhileLoggedInAndTheLogNeverDoes) {
  BootOnline();
  LogIn("tap \"Log in\"");
  const std::string token = TokenSent();
  ASSERT_NE(token, "");

  Sabotage([](const auto&) { return backend::Answer{"{}"}; });
  NetRequestUserCSReward::Request([](const auto*) {});
  Do("wait 0.2");
  EXPECT_GT(log.Count("Network Error:get_user_notice"), 0);
  EXPECT_THAT(Do("log").dump(), Not(testing::HasSubstr(token)));

  FacebookManager::Instance().CallFBLogout();
  EXPECT_EQ(TokenSent(), "");
}

TEST_F(OnlineGame, NoKeyTokenOrReceiptReachesAnyLog) {
  const EventWatch watch;  // The file of events begins afresh at each launch.
  BootOnline();
  LogIn("tap \"Log in\"");
  const std::string token = TokenSent();
  ASSERT_NE(token, "");
  ASSERT_TRUE(Order::For(StoreProductType::Coin5).Place({}));
  Do({"wait .4", "tap Buy", "wait 1", "level 1", "autoplay 3", "restart", "wait 3"});
  EXPECT_THAT(TakeRequests("game_data"), Not(IsEmpty())) << "the tables were refreshed";

  std::vector<std::string> secrets{token, "receipt-"};
  CollectSecrets(Json::parse(ReadFile("content/settings.json").value()), false, secrets);
  // The game's log, the stand-ins' events, and the backend's logs and state. The tables and preferences hold the key
  // and the token by design, and are no logs.
  const std::string logged = fmt::format("{}\n{}\n{}\n{}", fmt::join(log.lines, "\n"), Json(watch.events).dump(),
                                         Contents(profile.path), Contents(state.path));
  ASSERT_THAT(logged, testing::HasSubstr("purchase"));
  for (const std::string& secret : secrets) EXPECT_EQ(logged.find(secret), logged.npos) << secret;
}

// The reports hear where a login came from, and whether the player lets the game post, which each login asks.
TEST_F(OnlineGame, ALoginFromTheSettingsIsRecordedAndAsksToPost) {
  const EventWatch watch;
  BootOnline("--pref LastDailyBonus=2099-01-01");
  for (const auto& [answer, response] : {std::pair{"Not now", "Response_Later"}, {"Allow", "Response_Confirm"}}) {
    SCOPED_TRACE(answer);
    Do({"tap Option", "wait 1", "tap Login", "wait 0.5", "tap \"Log in\"", "wait 1"});
    EXPECT_EQ(AppEventManager::m_TempBox.fbLoginWhere, FacebookLoginFromWhere::Option_Popup);
    EXPECT_EQ(watch.Last("FB_API_POPUP_POSTING_M")["parameters"]["ACTION_TYPE"], "Impression");
    Do({fmt::format("tap \"{}\"", answer), "wait 1"});
    const Json posting = watch.Last("FB_API_POPUP_POSTING_M");
    EXPECT_EQ(posting["parameters"]["ACTION_TYPE"], response);
    EXPECT_EQ(posting["value"], -1);
    EXPECT_EQ(AppEventManager::m_TempBox.permissionPublishActions, answer == std::string_view("Allow"));
    FacebookManager::Instance().CallFBLogout();
    Do({"key escape", "wait 1"});
  }
  EXPECT_EQ(watch.Count("FB_API_POPUP_POSTING_M"), 4);
}

TEST_F(OnlineGame, ALoginThatFailsEndsTheWaitAndOnlyARefusalIsShown) {
  BootOnline();
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"accept", "key escape", false}, {"error", "tap \"Log in\"", false}, {"refuse", "tap \"Log in\"", true}};
  for (const auto& [outcome, command, alarm] : cases) {
    SCOPED_TRACE(outcome);
    Settings().Set("social.login", outcome);
    LogIn(command);
    EXPECT_FALSE(FacebookManager::Instance().IsLogin);
    EXPECT_FALSE(UIManager::Instance().IsModalLoading);
    EXPECT_EQ(std::ranges::count(Popups(), "PopupCommonAlarm"), alarm);
  }
}

}  // namespace
}  // namespace plosk
