/*
 * Offers the game newer tables with one thing wrong in them and checks that the whole download is
 * dropped. RaiseVersions() makes the server's tables newer, Send() installs the answers with the
 * damage, and BootOnline() starts the game against them, in that order. Each case goes through a
 * damaged and then an honest download twice, first with a profile that has no tables of its own
 * and then with one that has. The session time tells which tables are in force.
 */
#include "board/records/map_data.hpp"
#include "board/records/text/level_file.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/table_sources.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "support/game_test.hpp"
#include "support/watched_backend.hpp"

namespace plosk {
namespace {

using Spoil = std::function<void(Json&)>;

// Changes each row with this id and adds none, so an id that is not in the table leaves the answer
// as it was.
void SetOption(Json& answer, std::string_view key, std::string_view value) {
  for (Json& row : answer["m_SPEC_OPTION"]) {
    if (row["option_id"] == key) row["option_value"] = value;
  }
}

// A board of six cells whose gravity runs round in a ring, as level 1's.
Json RingBoard() {
  // The board is written as level text and parsed, so that it gets the same JSON form as the
  // m_SPEC_MAP row that it replaces. The rows after the first two stay empty.
  std::vector<std::string> rows(kBoardSize, ". . . . . . . . .");
  rows[0] = "R:G R:DR R . . . . . .";
  rows[1] = "R R:DU R:DL . . . . . .";
  const Json level{{"goal", "Score"},
                   {"moves", 9},
                   {"stars", {1, 2, 3}},
                   {"collect", "N1:5"},
                   {"boards", Json::array({{{"rows", rows}}})}};
  return ToJson(LevelFile::Parse(level.dump(), 1).boards.at(0));
}

// The whole game against a server that says that its tables are newer than the game's.
class RefusedTables : public GameTest, protected WatchedBackend {
 protected:
  // A profile must have been emplaced before, since its path is read here. The wait leaves time
  // for the version check and the download.
  void BootOnline(std::string_view options = "") {
    Boot(fmt::format("--data {} --setting backend={} {}", profile->path.string(), server->Url(), options));
    Do("wait 3");
  }

  // From now on the server calls every table newer than any before.
  void RaiseVersions() {
    // The counter runs on from call to call, so each table gets a higher number than any given out
    // before: the very first is 1,000,000,001, and a second call goes on from where the first
    // stopped.
    versions.m_DATA_VERSION.clear();
    for (const ServerTable& table : kServerTables)
      versions.m_DATA_VERSION.push_back({0, std::string(table.name), ++version});
  }

  // The download brings the honest tables as `spoil` leaves them.
  void Send(const Spoil& spoil) {
    // The versions are copied into the handler here, so raising them later has no effect until
    // Send() is called again.
    Sabotage([this, versions = versions, spoil](const backend::Request& request) -> std::optional<backend::Answer> {
      if (!request.path.ends_with("game_data")) return std::nullopt;
      // The same path serves two questions: patch 1 asks for the versions, and other values ask
      // for the tables themselves.
      if (request.Int("patch") == 1) return backend::Answer{ToJson(versions).dump()};
      Json answer = Json::object();
      // The names arrive as a list in quotes, such as "a","b", so the quotes are removed before
      // the split. A name missing from kServerTables must not occur, as the search result is used
      // unchecked.
      for (const std::string& name : Split(ReplaceAll(request.Text("data_info"), "\"", ""), ',')) {
        const ServerTable& table = *std::ranges::find(kServerTables, name, &ServerTable::name);
        answer[std::string(table.answerMember)] = TableSources(content.path).Rows(table);
      }
      spoil(answer);
      return backend::Answer{answer.dump()};
    });
  }

  // How many table downloads were asked for since the last call.
  int Downloads() {
    // Version checks go to the same path with patch 1 and are left out of the count.
    return static_cast<int>(std::ranges::count_if(TakeRequests("game_data"),
                                                  [](const auto& request) { return request.Int("patch") == 0; }));
  }

  // The table files of the profile and their versions.
  std::vector<std::string> StoredTables() const {
    // A file that does not exist reads as an empty text, so a profile that stored nothing gives a
    // list of empty texts.
    std::vector<std::string> files{ReadFile(profile->path / kTableVersionFile).value_or("")};
    for (const ServerTable& table : kServerTables)
      files.push_back(ReadFile(profile->path / table.fileName).value_or(""));
    return files;
  }

  // Playing level 1 to a result matters because several cases damage that very level, and the
  // count of 120 shows that no refused MAX_LEVEL stayed behind.
  void ExpectToPlay(int sessionMinutes) {
    EXPECT_EQ(ServerDataTable::MAX_LEVEL, 120);
    EXPECT_EQ(ServerDataTable::Instance().SessionTimeMinute, sessionMinutes);
    Do({R"(expect scene "Lobby")", "level 1", "autoplay"});
    EXPECT_NE(Do("state")["level"]["result"], nullptr);
  }

  std::optional<TemporaryFolder> profile;
  ResPacketCheckTableVersion versions;
  int version = 1'000'000'000;
};

TEST_F(RefusedTables, AreRefusedWholeSoThatTheTablesBeforeStayAndTheNextStartAsksAgain) {
  // Each entry holds a name for the trace, the damage, and the reason that the log must give. The
  // reasons all differ, so a refusal in one case is not counted in another. The counts around a
  // limit are tried closely: 121 levels against 120 listed, and a pack of 0 coins as well as one
  // of -100.
  const std::tuple<const char*, Spoil, const char*> cases[] = {
      {"an empty level list", [](Json& answer) { answer["m_SPEC_GAME"] = Json::array(); }, "the level list is empty"},
      {"levels without boards", [](Json& answer) { answer["m_SPEC_MAP"] = Json::array(); },
       "level 1 cannot be played : it has no board"},
      {"a board that does not read", [](Json& answer) { answer["m_SPEC_MAP"][0]["board_data"] = "N1,Nx"; },
       "level 1 cannot be played : no colour"},
      {"a level count that is no number", [](Json& answer) { SetOption(answer, "MAX_LEVEL", "abc"); },
       "the option MAX_LEVEL is not a number : abc"},
      {"more levels than are listed", [](Json& answer) { SetOption(answer, "MAX_LEVEL", "121"); },
       "level 121 is not listed"},
      {"a board whose gravity runs in a ring", [](Json& answer) { answer["m_SPEC_MAP"][0] = RingBoard(); },
       "level 1 cannot be played : board 1: cell 17: gravity runs in a ring"},
      {"a coin pack that takes coins", [](Json& answer) { answer["m_SPEC_COIN"][1]["coin"] = -100; },
       "the coin pack 2 sells -100 coins for 12.99 dollars"},
      {"a coin pack on sale that sells nothing", [](Json& answer) { answer["m_SPEC_COIN"][1]["coin"] = 0; },
       "the coin pack 2 sells 0 coins for 12.99 dollars"},
  };
  const int builtIn = 10;
  // The server's honest tables say 11 minutes and the built-in ones 10, which is how
  // ExpectToPlay() tells them apart.
  SetServerOption("SESSION_TIME_MINUTE", builtIn + 1);
  for (const auto& [what, spoil, refusal] : cases) {
    SCOPED_TRACE(what);
    const auto refused = [&] { return log.Count(fmt::format("the tables from the server are refused : {}", refusal)); };

    // A new profile keeps the tables that it was built with, and stores nothing.
    profile.emplace();
    RaiseVersions();
    Send(spoil);
    BootOnline("--pref CCC=55");
    EXPECT_EQ(refused(), 1);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_THAT(StoredTables(), testing::Each(""));
    Do("expect coins 55");
    ExpectToPlay(builtIn);

    // The versions are not raised here. The game downloads again only because the refusal left no
    // version stored, and this time it takes the tables.
    Send([](Json&) {});
    BootOnline();
    EXPECT_EQ(Downloads(), 1);
    ExpectToPlay(builtIn + 1);

    // A profile with tables of its own keeps them.
    const std::vector<std::string> stored = StoredTables();
    // The profile now holds the versions that it accepted, so without higher ones the game would
    // have no reason to download the damaged tables.
    RaiseVersions();
    Send(spoil);
    BootOnline();
    EXPECT_EQ(refused(), 2);
    EXPECT_EQ(Downloads(), 1);
    EXPECT_EQ(StoredTables(), stored);
    ExpectToPlay(builtIn + 1);

    Send([](Json&) {});
    BootOnline();
    EXPECT_EQ(Downloads(), 1);
    // The second refusal also left the old versions in place, so this start downloaded again, and
    // the files now carry the newer ones.
    EXPECT_NE(StoredTables(), stored);
  }
}

}  // namespace
}  // namespace plosk
