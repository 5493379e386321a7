/*
 * Sends HTTP requests to a running backend and checks its answers together with the files in its
 * content and state folders. Post sends one command as a form, Ask insists on success and parses
 * the answer, and Versions, Save and Load build on Ask using the game's own records. The sources
 * member reads the content folder directly, so a test can compare what the server says with what
 * is on disk. Many tests damage or replace a file between two requests to see what the server
 * makes of it.
 */
#include "backend/backend.hpp"

#include <gmock/gmock.h>
#include <httplib.h>

#include "backend/endpoints/endpoints.hpp"
#include "board/records/map_data.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/answer_records.hpp"
#include "playerdata/records/encodings.hpp"
#include "playerdata/records/request_records.hpp"
#include "playerdata/records/table_sources.hpp"
#include "support/watched_backend.hpp"

namespace plosk {
namespace {

using testing::HasSubstr;
using testing::Not;

class BackendTest : public testing::Test, protected WatchedBackend {
 protected:
  httplib::Response Post(const std::string& command, const Json& fields) {
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, value] : fields.items()) {
      // Strings go out bare and everything else as JSON text. A field that must itself arrive as a
      // quoted JSON string, such as data_info, therefore needs its quotes written in the value.
      parts.push_back({name, value.is_string() ? value.get<std::string>() : value.dump()});
    }
    parts.push_back({"device_id", device});
    httplib::Client client(server->Url());
    client.set_decompress(false);  // As the game's own client, which asks for no compression.
    return client.Post("/quendle_plosk/" + command, parts).value();
  }

  Json Ask(const std::string& command, const Json& fields = Json::object()) {
    const httplib::Response response = Post(command, fields);
    // Does not stop the test, but it reports the body before the parse below throws on an answer
    // that is not JSON.
    EXPECT_EQ(response.status, 200) << response.body;
    return Json::parse(response.body);
  }

  std::map<std::string, int> Versions() {
    std::map<std::string, int> versions;
    // With patch at 1 the answer lists table versions; the tests that want the tables themselves
    // send 0.
    for (const auto& row : FromJson<ResPacketCheckTableVersion>(Ask("game_data", {{"patch", 1}})).m_DATA_VERSION) {
      versions[row.table_name] = row.table_version;
    }
    return versions;
  }

  // Saves as an editor does: the level's record first, then its boards one at a time. Between
  // these requests the server holds a level whose boards are not all there yet.
  void Save(const MapData& level) {
    Ask("save_game", ToJson(ReqPacketSaveGameData{level.ToRecord()}));
    for (PacketGameMapData board : level.ToBoardRecords()) {
      // Board numbers start at 1 and the list at 0, hence the subtraction. A board sent with
      // number 0 is appended, while any other number updates the board that has it.
      if (level.listBoardData[board.mid - 1].isNewMap) board.mid = 0;
      Ask("save_map", ToJson(ReqPacketSaveMapData{board}));
    }
  }

  MapData Load(int gid) {
    return {FromJson<ResPacketLoadGameData>(Ask("load_game", {{"gid", gid}})).game->at(0),
            *FromJson<ResPacketLoadMapData>(Ask("load_map", {{"gid", gid}})).map};
  }

  std::string device = "phone";
  TableSources sources{content.path};
};

TEST_F(BackendTest, OnlyAChangedTableGetsAHigherVersion) {
  auto versions = Versions();
  EXPECT_FALSE(versions.contains("item"));
  WriteFile(content.path / "tables/coin.json", R"([{"lid": 1, "coin": 7}])");
  EXPECT_GT(Versions()["coin"], versions["coin"]);
  // Taking over the one version that was meant to change lets the whole map be compared. That
  // shows that the other tables kept theirs, and that asking again does not raise this one once
  // more.
  versions["coin"] = Versions()["coin"];
  EXPECT_EQ(Versions(), versions);
}

// A file of the same time and size is read again all the same: it may be another copy of the level.
TEST_F(BackendTest, ReadsALevelAgainOnceItsFileHasBeenReplaced) {
  const Path file = sources.LevelPath(1);
  const std::string before = sources.ReadLevel(1).value().Format();
  EXPECT_EQ(sources.ReadLevel(1).value().Format(), before);
  const auto time = std::filesystem::last_write_time(file);
  // The file becomes blanks of the same length and gets its old time back, so neither size nor
  // time gives the change away. Only reading the text again can, and then it must throw, as blanks
  // are no level.
  WriteFile(file, std::string(ReadFile(file).value().size(), ' '));
  std::filesystem::last_write_time(file, time);
  EXPECT_THROW(sources.ReadLevel(1), std::runtime_error);
}

TEST_F(BackendTest, SendsTheTablesAskedForAndCompressesOnRequest) {
  // The names travel as one quoted string, and the body has to be unzipped here because the client
  // was told not to do it.
  const std::string body = Post("game_data", {{"patch", 0}, {"data_info", "\"coin,map\""}, {"zip", 1}}).body;
  const auto answer = FromJsonText<ResPacketLoadGameTable>(Gunzip(body).value());
  EXPECT_TRUE(answer.m_SPEC_COIN && answer.m_SPEC_MAP);
  EXPECT_FALSE(answer.m_SPEC_GAME || answer.m_SPEC_OPTION);
}

// The kept tables go into the answer as text: it must be what writing out the whole answer gives, a table asked for
// twice sent once.
TEST_F(BackendTest, TheTablesAndTheEditorsListsAreSentAsTheFilesMakeThem) {
  const auto answer = [this](std::initializer_list<std::pair<std::string_view, const ServerTable*>> members) {
    // The order number sent with a request comes back in its answer, so the expected text starts
    // from it and adds the rows as read from the files.
    Json expected = ToJson(ResPacketBase{.order = 4});
    for (const auto& [name, table] : members) expected[std::string(name)] = sources.Rows(*table);
    return JsonText(expected);
  };
  EXPECT_EQ(Post("game_data", {{"patch", 0}, {"data_info", "\"map,coin,map,game\""}, {"order", 4}}).body,
            answer({{"m_SPEC_MAP", &kMapTable}, {"m_SPEC_COIN", &kCoinTable}, {"m_SPEC_GAME", &kLevelTable}}));
  // Without a gid the answer holds the whole table and not a single level.
  EXPECT_EQ(Post("load_game", {{"order", 4}}).body, answer({{"game", &kLevelTable}}));
  EXPECT_EQ(Post("load_map", {{"order", 4}}).body, answer({{"map", &kMapTable}}));
}

// An answer holds the tables' text that it was given until it has been sent, so one still on its way as a save has the
// tables built again sends the old text whole.
TEST_F(BackendTest, AnAnswerSentAsTheTablesAreBuiltAgainSendsTheTextItWasGiven) {
  // A second set of routes on the same folders is called directly, because an answer has to be
  // held unsent while the level changes, which cannot be arranged over HTTP.
  backend::Routes routes(content.path, state.path);
  for (auto addEndpoints : backend::kEndpointFamilies) addEndpoints(routes);
  const auto levels = [&routes] { return routes.Serve({.method = "POST", .path = "/quendle_plosk/load_game"}); };
  const std::string before = Post("load_game", {}).body;
  const backend::Answer sending = levels();
  LevelFile level = sources.ReadLevel(2).value();
  level.level.move_count += 100;
  sources.WriteLevel(level);
  // Shows that the tables really were built again; otherwise the old text below would prove
  // nothing.
  EXPECT_NE(levels().body.Text(), before);
  std::string sent;
  EXPECT_TRUE(sending.body.Write(0, before.size(), [&sent](std::string_view part) {
    sent += part;
    return true;
  }));
  EXPECT_EQ(sent, before);
}

TEST_F(BackendTest, AConfirmedNoticeIsGoneForThatDeviceOnly) {
  WriteFile(content.path / "notices.json", R"([{"nid": 4}, {"nid": 5}])");
  const auto unread = [&] { return FromJson<ResPacketUserCSReward>(Ask("get_user_notice")).m_USER_NOTICE.user_notice; };
  Ask("read_user_notice", {{"nid", "4"}});
  ASSERT_EQ(unread().size(), 1u);
  EXPECT_EQ(unread()[0].nid, 5);
  // Post reads this field at each call, so the requests from here on come from another device, for
  // which nothing has been confirmed.
  device = "tablet";
  EXPECT_EQ(unread().size(), 2u);
}

TEST_F(BackendTest, ADamagedRecordOfGiftsFailsTheirRequestsAndIsKept) {
  WriteFile(content.path / "notices.json", R"([{"nid": 4}, {"nid": 5}])");
  // Three kinds of damage: text that is cut short, a list where an object belongs, and a byte that
  // is not valid UTF-8. Confirming a notice must fail as well, because writing a new record would
  // wipe out what the damaged one still holds.
  for (const std::string damaged : {R"({"phone": [4)", "[4]", "\xff"}) {
    WriteFile(state.path / "confirmed_notices.json", damaged);
    EXPECT_EQ(Post("get_user_notice", Json::object()).status, 500) << damaged;
    EXPECT_EQ(Post("read_user_notice", {{"nid", "5"}}).status, 500) << damaged;
    EXPECT_EQ(ReadFile(state.path / "confirmed_notices.json"), damaged);
  }
}

TEST_F(BackendTest, DamagedTableVersionsAreSetAsideAndBuiltAgain) {
  const std::map<std::string, int> before = Versions();
  WriteFile(state.path / "table_versions.json", "{\"game\":");
  const std::map<std::string, int> after = Versions();
  // Rebuilding may raise a version but must not lower it, even though the file that held the old
  // numbers can no longer be read.
  for (const auto& [table, version] : before) EXPECT_GE(after.at(table), version) << table;
  EXPECT_EQ(ReadFile(state.path / "table_versions.json.damaged"), "{\"game\":");
}

TEST_F(BackendTest, LevelLogsAreAppendedWithoutTheToken) {
  // The token is an ordinary field of the request, so the log has to leave it out on purpose. The
  // start must still be there after the end is logged, as lines are added and not replaced.
  Ask("game_start", {{"gid", 3}, {"used_move", 0}, {"access_token", "hush"}});
  Ask("game_end", {{"gid", 3}, {"used_move", 12}});
  const std::string log = ReadFile(state.path / "levels.jsonl").value();
  EXPECT_THAT(log, testing::AllOf(HasSubstr("game_start"), HasSubstr("\"used_move\":12"), Not(HasSubstr("hush"))));
}

TEST_F(BackendTest, BoardsAreAppendedUpdatedAndCleared) {
  MapData level;
  level.target = GoalTarget::NotAssign;  // A draft, which the rules of design leave alone.
  level.gid = 900;
  level.listBoardData[0].isNewMap = true;
  level.AddNewSubMap();
  Save(level);

  level = Load(900);
  level.listBoardData.at(1).SetBlock(4, 4, IBlockType::Crow);
  Save(level);
  EXPECT_EQ(Load(900), level);

  // A save only updates or appends boards, so the removed one would stay in the file. All are
  // cleared first, and the board that is left is marked new so that it is appended.
  level.RemoveSubMap(0);
  level.listBoardData[0].isNewMap = true;
  Ask("save_map", ToJson(ReqPacketClearAllMapData{.gid = 900}));
  Save(level);
  EXPECT_EQ(sources.ReadLevel(900), (LevelFile{level.ToRecord(), level.ToBoardRecords()}));
}

TEST_F(BackendTest, SavingAnUnchangedLevelLeavesAHandWrittenFileAlone) {
  // The new spelling means the same to the reader but differs from what the server would write, so
  // any rewrite of the file would show. The check below makes sure the replacement found something
  // to change.
  const std::string byHand = ReplaceAll(ReadFile(sources.LevelPath(1)).value(), "R:G ", "N-1:G   ");
  ASSERT_THAT(byHand, HasSubstr("N-1"));
  WriteFile(sources.LevelPath(1), byHand);
  Save(Load(1));
  EXPECT_EQ(ReadFile(sources.LevelPath(1)), byHand);
}

TEST_F(BackendTest, BadRequestsAreRefusedAndChangeNothing) {
  const auto versions = Versions();
  const LevelFile file = sources.ReadLevel(1).value();
  // Copies a valid record and spoils one field, so that a refusal can only be due to that field.
  const auto with = [](const auto& record, const char* name, const Json& value) {
    Json fields = ToJson(record);
    fields[name] = value;
    return fields;
  };
  const std::pair<const char*, Json> requests[] = {
      {"game_data", {{"patch", 0}, {"data_info", "\"../settings\""}}},
      {"game_end", {{"gid", "three"}, {"used_move", 1}}},
      {"read_user_notice", {{"nid", 99}}},
      {"save_game", {{"gid", 1}}},
      {"save_game", with(file.level, "gid", "../1")},
      {"save_game", with(file.level, "gid", -4)},
      {"save_game", with(file.level, "game_mode", 77)},
      {"save_map", with(file.boards[0], "gid", 901)},
      {"save_map", with(file.boards[0], "mid", 5)},
      {"save_map", with(file.boards[0], "board_data", "R,R")},
      {"save_map", with(file.boards[0], "rotation", "4")},
  };
  for (const auto& [command, fields] : requests) EXPECT_EQ(Post(command, fields).status, 400) << command << fields;
  // A refusal must come before anything is written: no table has changed, and the bad game_end has
  // not even created the log.
  EXPECT_EQ(Versions(), versions);
  EXPECT_FALSE(FileExists(state.path / "levels.jsonl"));
}

// The level's record comes first and its boards after it, so the board that completes it is held to the rules.
TEST_F(BackendTest, ABoardThatBreaksARuleOfDesignIsRefusedByName) {
  const std::string before = ReadFile(sources.LevelPath(1)).value();
  MapData level = Load(1);
  MapBoardData& board = level.listBoardData.at(0);
  // Gravity runs right from (3,4) to (4,4), on to (4,3), left to (3,3) and up to (3,4) again. The
  // cell at (4,4) is left as the level has it, and it closes the ring.
  for (const auto& [x, y, way] :
       {std::tuple(3, 4, DropDirection::Right), {4, 3, DropDirection::Left}, {3, 3, DropDirection::Up}})
    board.dropDirection(x, y) = way;
  const httplib::Response answer = Post("save_map", ToJson(ReqPacketSaveMapData{level.ToBoardRecords().at(0)}));
  EXPECT_EQ(answer.status, 400);
  EXPECT_THAT(answer.body, HasSubstr("board 1: cell 33: gravity runs in a ring"));
  // The level's file must stay byte for byte as it was, since the board is checked before it is
  // stored.
  EXPECT_EQ(ReadFile(sources.LevelPath(1)), before);
}

// A designer's damaged file is named by the packer; the search looks past it and counts the levels that read.
TEST_F(BackendTest, TheBlockSearchLooksPastADamagedLevelFile) {
  const std::string page = "/Publish/TumbleVale/MapToolSearcher/blockTypeSearch.php?searchType=obs&blockType=N1";
  httplib::Client client(server->Url());
  const std::string before = client.Get(page).value().body;
  // Both levels must be found at first, or the missing row for level 1 later on would say nothing
  // about the damaged file.
  ASSERT_THAT(before, HasSubstr("<tr><td>1</td>"));
  ASSERT_THAT(before, HasSubstr("<tr><td>2</td>"));
  WriteFile(sources.LevelPath(1), "{\"game\": ");
  const httplib::Response after = client.Get(page).value();
  EXPECT_EQ(after.status, 200) << after.body;
  EXPECT_THAT(after.body, Not(HasSubstr("<tr><td>1</td>")));
  EXPECT_THAT(after.body, HasSubstr("<tr><td>2</td>"));
}

// Copying or writing out such a body would overflow the stack of the thread that serves it.
TEST_F(BackendTest, ABodyNestedDeeperThanAnyFormatIsRefusedAndTheServerCarriesOn) {
  const size_t depth = 500000;
  const std::string deep = "{\"ev_name\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
  httplib::Client client(server->Url());
  // Two endpoints that take a JSON body are tried, as each has to refuse the depth by itself. The
  // ping afterwards shows that the server is still running, and the missing file that nothing was
  // recorded.
  EXPECT_EQ(client.Put("/v1/click", deep, "application/json").value().status, 400);
  EXPECT_EQ(client.Put("/analytics/event", {{"x-api-key", "key"}}, deep, "application/json").value().status, 400);
  EXPECT_EQ(client.Get("/quendle_plosk/ping").value().body, "pong");
  EXPECT_FALSE(FileExists(state.path / "analytics.jsonl"));
}

// The promotion's and the publisher's files are read at each request: one that is damaged, of the wrong shape or
// nested deeper than any format fails only the requests that read it, which the game takes as a server that failed.
TEST_F(BackendTest, ADamagedContentFileFailsOnlyItsRequests) {
  const std::string deep = std::string(500000, '[') + std::string(500000, ']');
  // Each file is tried cut short, in the wrong shape and nested too deep. The deep ones fill
  // several fields at once, so that whichever field an endpoint reads is affected.
  const std::pair<const char*, std::string> files[] = {
      {"promo/catalogue.json", R"({"ratios": {"banner": 50)"},
      {"promo/catalogue.json", R"({"ads": 5, "ratios": {"banner": "half"}, "featured": [1]})"},
      {"promo/catalogue.json", R"({"ads": )" + deep + R"(, "ratios": )" + deep + R"(, "featured": )" + deep + "}"},
      {"services.json", R"({"ageGate": 3)"},
      {"services.json", "[1, 2]"},
      {"services.json", R"({"ageGate": )" + deep + R"(, "trackingPrompt": )" + deep + "}"},
  };
  httplib::Client client(server->Url());
  for (const auto& [file, text] : files) {
    // Only the first 60 characters are shown, which keeps a million brackets out of a failure
    // message.
    SCOPED_TRACE(file + text.substr(0, 60));
    WriteFile(content.path / file, text);
    const bool promotion = std::string_view(file).starts_with("promo/");
    // A request that got no answer counts as 0, so a server that dropped the connection shows up
    // as a wrong status, and an empty result is not read.
    const auto status = [](const httplib::Result& result) { return result ? result->status : 0; };
    if (promotion) {
      EXPECT_EQ(status(client.Get("/v1/session?key=k")), 500);
      EXPECT_EQ(status(client.Get("/v1/request?ad_type=banner")), 500);
      EXPECT_EQ(status(client.Post("/xpm/get_xpm_info", "", "text/plain")), 500);
    } else {
      EXPECT_EQ(status(client.Post("/common/gg_family", "studio_id=1&app_id=2", "application/x-www-form-urlencoded")),
                500);
      EXPECT_EQ(status(client.Post("/integration-backend/Api/CommonConfig.php", "packet_param={}",
                                   "application/x-www-form-urlencoded")),
                500);
    }
    // Removed so that the next case meets only its own damage, and so that the last one leaves
    // none behind.
    std::filesystem::remove(content.path / file);
  }
  EXPECT_EQ(client.Get("/quendle_plosk/ping").value().body, "pong");
}

}  // namespace
}  // namespace plosk
