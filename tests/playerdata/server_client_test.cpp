/*
 * Sends the game's commands to a local server and checks both what goes over the wire and what
 * reaches the callbacks. A test queues a request, runs the engine until it is answered, and then
 * looks at the recorded requests or at the outcomes that Note() collected. Sabotage() replaces the
 * server's answers where a test needs a bad one or none.
 */
#include <future>

#include "engine/services/http.hpp"
#include "playerdata/profile_test.hpp"
#include "playerdata/server/irv_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/server/network_manager.hpp"

namespace plosk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ServerClient : public ProfileTest {
 protected:
  // The base constructor has already written the settings with the server's address, so the engine
  // started here finds it.
  ServerClient() { Launch(); }

  // A callback that notes whether it was given an answer.
  auto Note() {
    // The parameter is generic, so one helper fits the callbacks of requests with different answer
    // types. A callback that is never called leaves no entry, which differs from "null".
    return [this](const auto* answer) { outcomes.emplace_back(answer ? "answer" : "null"); };
  }

  std::vector<std::string> outcomes;
};

TEST_F(ServerClient, SendsOwnFieldsThenCommonOnesAndLongValuesAsMultipart) {
  NetRequestLoadGameData::Request(7, Note());
  Settle();
  const backend::Request load = TakeRequests("load_game").at(0);
  // The pattern has to match the whole body, so it fixes the order of the fields too. The token is
  // empty as nobody has logged in. The is_mobile field read below is not in this body and so
  // travels outside it.
  EXPECT_THAT(load.body, testing::MatchesRegex("ab_test=a&gid=7&device=android&device_id=[0-9a-f]+&userversion=[0-9]+"
                                               "&access_token=&order=0&zip=0"));
  EXPECT_EQ(load.Text("is_mobile"), "m");

  // The limit counts characters before escaping: 256 ampersands still go urlencoded, although they
  // escape to 768 characters, and one more switches to multipart. Ampersands would also split the
  // field if they were not escaped.
  for (const auto& [length, type] : {std::pair(256, "urlencoded"), std::pair(257, "multipart")}) {
    const std::string names(length, '&');
    NetRequestLoadGameTable::Request({}, names);
    Settle();
    const backend::Request request = TakeRequests("game_data").at(0);
    EXPECT_THAT(request.headers.at("content-type"), HasSubstr(type));
    EXPECT_EQ(request.Text("data_info"), names);
  }
}

TEST_F(ServerClient, UnpacksAGzipAnswer) {
  size_t versions = 0;
  const auto command = std::make_shared<WebCommand<ResPacketCheckTableVersion>>(
      "game_data", Json{{"patch", 1}}, [&](const auto* answer) { versions = answer->m_DATA_VERSION.size(); });
  // This has to be set before the push; the requests above go out with zip=0.
  command->common.zip = 1;
  NetworkManager::Instance().PushWebCommand(command);
  Settle();
  EXPECT_EQ(versions, kServerTables.size());
}

TEST_F(ServerClient, AnAnswerThatReportsAnErrorIsNotDelivered) {
  // The body decides, not the status: a success with status 500 is delivered. A failure marked
  // crypt_fail is delivered as well, while a plain failure or a missing member calls nobody. A
  // body that is no JSON, or is empty, calls back with null.
  const std::pair<backend::Answer, std::vector<std::string>> cases[] = {
      {{.body = R"({"m_USER_NOTICE":{"result":"success"}})", .status = 500}, {"answer"}},
      {{R"({"m_USER_NOTICE":{"result":"fail"},"crypt_fail":1})"}, {"answer"}},
      {{R"({"m_USER_NOTICE":{"result":"fail"}})"}, {}},
      {{"{}"}, {}},
      {{"<html>"}, {"null"}},
      {{""}, {"null"}}};
  for (const auto& [answer, expected] : cases) {
    Sabotage([answer](const auto&) { return answer; });
    NetRequestUserCSReward::Request(Note());
    Settle();
    EXPECT_EQ(std::exchange(outcomes, {}), expected) << answer.body.Text();
  }
}

TEST_F(ServerClient, AGiftThatAnAnswerListsTwiceIsHandedOnOnce) {
  Sabotage([](const auto&) {
    return backend::Answer{R"({"m_USER_NOTICE":{"result":"success","user_notice":[{"nid":3},{"nid":4},{"nid":3}]}})"};
  });
  std::vector<int> nids;
  NetRequestUserCSReward::Request([&nids](const ResPacketUserCSReward* answer) {
    for (const PackageDataUserCSRewardData& notice : answer->m_USER_NOTICE.user_notice) nids.push_back(notice.nid);
  });
  Settle();
  EXPECT_THAT(nids, ElementsAre(3, 4));
}

TEST_F(ServerClient, ASilentServerLosesTheGamesCommandsButTellsTheEditor) {
  std::promise<void> release;
  // POST requests are held until the promise is kept, and others are answered as usual. The future
  // is shared because the handler must be copyable.
  Sabotage([silence = release.get_future().share()](const backend::Request& request) {
    if (request.method == "POST") silence.wait();
    return std::nullopt;
  });
  const double patience = std::exchange(Http().patience, 1);
  NetRequestUserCSReward::Request(Note());
  NetRequestLoadMapData::Request(Note());
  engine->RunFor(61);
  Http().patience = patience;
  // The same handler serves the next request too; with the promise kept, its wait returns at once.
  release.set_value();
  EXPECT_THAT(outcomes, ElementsAre("null"));
  EXPECT_EQ(log.Count("Http Timeout"), 1);

  NetRequestUserCSReward::Request(Note());
  Settle();
  // Exactly one entry is added, so the game's command that was lost in the silence is not
  // delivered late.
  EXPECT_THAT(outcomes, ElementsAre("null", "answer"));
}

TEST_F(ServerClient, ReachabilityFollowsTheServerAndOfflineStopsCommands) {
  const IRVManager& network = IRVManager::Instance();
  // Running for 31 seconds before each reading lets the next check of the server take place, so
  // the status reflects the change just made.
  const auto statusLater = [&] {
    engine->RunFor(31);
    return network.CurrentNetStatus();
  };
  EXPECT_EQ(network.CurrentNetStatus(), NetStatus::PendingVerification);
  EXPECT_EQ(statusLater(), NetStatus::NetVerified);
  Sabotage([](const auto&) { return backend::Answer{"Please log in"}; });
  EXPECT_EQ(statusLater(), NetStatus::Mismatch);

  Settings().Set("reachability.offline", true);
  EXPECT_EQ(statusLater(), NetStatus::Offline);
  NetRequestResume::Request();
  Settle();
  EXPECT_THAT(TakeRequests("resume"), testing::IsEmpty());

  Settings().Set("reachability.offline", false);
  // With the server gone nothing answers at its address, which is told apart from a wrong answer
  // and from being offline. It comes last because no server is left afterwards.
  server.reset();
  EXPECT_EQ(statusLater(), NetStatus::Error);
}

}  // namespace
}  // namespace plosk
