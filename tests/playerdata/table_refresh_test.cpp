/*
 * Checks which data tables the game asks the server for, and what it plays with when a stored or
 * downloaded table cannot be used. Stored tables are encrypted files under data.path, and they
 * carry state from one launch to the next. A test changes the server's options, its answers or
 * those files, launches again, and reads the result from the tables and from the list of requests
 * that LaunchAndRefresh returns.
 */
#include "board/records/map_data.hpp"
#include "playerdata/profile_test.hpp"
#include "playerdata/records/data_encryption.hpp"
#include "playerdata/tables/game_data_load_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk {
namespace {

using testing::ElementsAre;

// The data_info of the request that opens a refresh. It is expected even when no table needs
// fetching, so it leads each list.
constexpr const char* kVersionCheck = "";
constexpr const char* kEveryTable = "\"coin,option,event,event_reward,game,map\"";

class TableRefresh : public ProfileTest {
 protected:
  // Returns what each request asked for.
  std::vector<std::string> LaunchAndRefresh() {
    // The order matters: the launch reads the stored files, StartLoadData compares them with the
    // server's, and Settle lets the requests finish before they are gathered.
    Launch();
    GameDataLoadManager::Instance().StartLoadData();
    Settle();
    std::vector<std::string> asked;
    for (const auto& request : TakeRequests("game_data")) asked.push_back(request.Text("data_info"));
    return asked;
  }

  void WriteTable(std::string_view fileName, std::string_view json) const {
    // Encrypted with the key from the game's own settings, so the file decrypts and it is the JSON
    // inside that gets judged.
    WriteFile(data.path / fileName, DataEncryption(Settings().String("server.tableKey")).EncryptString(json));
  }

  static ServerDataTable& Tables() { return ServerDataTable::Instance(); }
};

TEST_F(TableRefresh, AsksOnlyForWhatIsNewerOrMissing) {
  EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck, kEveryTable));
  EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck));
  RemovePath(data.path / "SpecCoin.txt");
  EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck, "\"coin\""));

  SetServerOption("AD_REWARD_GAME_LEVEL", 55);
  EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck, "\"option\""));
  EXPECT_EQ(PlayerDataManager::Instance().NonPayingUserLevelThreshold, 55);
  EXPECT_NE(MapData::LoadForPlay(1), nullptr);
  // This launch has no refresh after it, so the 55 has to come from the file that the last refresh
  // stored.
  Launch();
  EXPECT_EQ(Tables().AD_REWARD_GAME_LEVEL, 55);
}

TEST_F(TableRefresh, AFailedDownloadLosesNothingAndIsAskedForAgain) {
  LaunchAndRefresh();
  int sessionMinutes = Tables().SessionTimeMinute;
  for (const char* body : {"", "<html>Bad gateway</html>", R"({"m_SPEC_OPTION":[{"option_id":"MAX)", "{}", "[]",
                           R"({"m_SPEC_OPTION":"none"})", R"({"m_SPEC_OPTION":[{"option_id":7}]})"}) {
    SCOPED_TRACE(body);
    // A changed option makes the server's table newer than the stored one; without it the refresh
    // would download nothing to spoil.
    SetServerOption("SESSION_TIME_MINUTE", sessionMinutes + 1);
    // Just the downloads get the bad body. The version check is still answered properly, so the
    // game learns that a table is newer and asks for it.
    Sabotage([body](const backend::Request& request) {
      const bool isDownload = request.path.ends_with("game_data") && request.Int("patch") == 0;
      return isDownload ? std::optional(backend::Answer{body}) : std::nullopt;
    });
    LaunchAndRefresh();
    EXPECT_EQ(Tables().SessionTimeMinute, sessionMinutes);
    EXPECT_NE(MapData::LoadForPlay(1), nullptr);

    Sabotage({});
    EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck, "\"option\""));
    // The increment moves the baseline along with the value just fetched, so the next body again
    // meets a server that is one minute ahead.
    EXPECT_EQ(Tables().SessionTimeMinute, ++sessionMinutes);
  }
  // The count spans the whole loop: five of the seven bodies are logged with this message.
  EXPECT_EQ(log.Count("WebCommand.UnPack Exception"), 5);
}

TEST_F(TableRefresh, ADamagedFileGivesWayToTheBuiltInCopyAndIsFetchedAgain) {
  LaunchAndRefresh();
  const Path file = data.path / "MapData.txt";
  // Each damage is made from this intact text, not from what the one before it left.
  const std::string sound = ReadFile(file).value();
  // In order: an empty file, two cuts, of which 1024 is a multiple of 16 and 1001 is not, a change
  // that keeps the length, and a file that decrypts well but holds a word where a number belongs.
  const Action damages[] = {[&] { WriteFile(file, ""); }, [&] { WriteFile(file, sound.substr(0, 1001)); },
                            [&] { WriteFile(file, sound.substr(0, 1024)); },
                            [&] { WriteFile(file, std::string(sound).replace(100, 8, "AAAAAAAA")); },
                            [&] { WriteTable("MapData.txt", R"([{"gid":"one"}])"); }};
  for (const Action& damage : damages) {
    damage();
    MapData::ReceiveServerMapData({});
    Launch();
    EXPECT_NE(MapData::LoadForPlay(1), nullptr);
    EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck, "\"map\""));
  }
  EXPECT_GT(log.Count("MapData.txt is damaged"), 0);
}

// The server's tables are checked whole as they arrive, and a stored copy that has lost a level's boards since is
// found as the levels are read.
TEST_F(TableRefresh, StoredTablesWithALevelWithoutBoardsGiveWayToTheBuiltInOnesAndAreFetchedAgain) {
  LaunchAndRefresh();
  const DataEncryption cipher(Settings().String("server.tableKey"));
  Json boards = Json::parse(cipher.DecryptString(ReadFile(data.path / "MapData.txt").value()).value());
  // The file still decrypts and parses after this; the gap at level 7 is its one fault.
  boards.erase(std::ranges::remove_if(boards, [](const Json& board) { return board["gid"] == 7; }).begin(),
               boards.end());
  WriteTable("MapData.txt", boards.dump());
  Launch();
  EXPECT_NE(MapData::LoadForPlay(7), nullptr);
  EXPECT_EQ(log.Count("the stored level tables are refused : level 7 has no board"), 1);
  // Levels and boards are refused as a pair, so both are fetched though only the boards were
  // altered.
  EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck, "\"game,map\""));
  EXPECT_NE(MapData::LoadForPlay(7), nullptr);
  // Still one, counted from the start of the test: the fetched tables were accepted.
  EXPECT_EQ(log.Count("has no board"), 1);
}

TEST_F(TableRefresh, WithoutAServerTheGameHasItsBuiltInTables) {
  server.reset();
  LaunchAndRefresh();
  // A single error means that the refresh gives up after its first failed request.
  EXPECT_EQ(log.Count("Http Error"), 1);
  for (int gid = 1; gid <= ServerDataTable::MAX_LEVEL; ++gid) EXPECT_NE(MapData::LoadForPlay(gid), nullptr);
}

TEST_F(TableRefresh, OptionsAndWrappedLevelsAreReadFromTheirFiles) {
  Launch();
  WriteTable("Option.txt", R"([{"option_id":"CP_ENABLE","option_value":"true"},
                               {"option_id":"TUTORIAL_LV_3","option_value":"12"}])");
  WriteTable("LevelData.txt", R"({"game":[{"gid":3,"res_level":1}]})");
  Launch();
  EXPECT_FALSE(Tables().EnableVororuvCrossPromotion);
  // Option numbers count from 1 and indexes from 0, so level 12 under TUTORIAL_LV_3 gives index 2.
  EXPECT_EQ(Tables().GetTutorialIndex(12), 2);
  EXPECT_EQ(ServerDataTable::MAX_LEVEL, 40);
  // The count follows the file's single entry, whose gid is 3, while MAX_LEVEL stays at 40.
  EXPECT_EQ(MapData::LevelCount(), 1);
}

TEST_F(TableRefresh, AFileThatTheServerWouldHaveHadRefusedGivesWayToTheBuiltInCopyAndIsFetchedAgain) {
  LaunchAndRefresh();
  WriteTable("Option.txt", R"([{"option_id":"AD_INT_COUNT_ANDROID","option_value":"abc"}])");
  WriteTable("LevelData.txt", "[]");
  // The level tables are read once a level is first asked for.
  Launch();
  // Asking for the count makes the game read LevelData.txt, so its damage is known before the
  // refresh below.
  EXPECT_EQ(MapData::LevelCount(), 120);
  EXPECT_THAT(LaunchAndRefresh(), ElementsAre(kVersionCheck, "\"option,game\""));
  EXPECT_GT(log.Count("Option.txt is damaged : the option AD_INT_COUNT_ANDROID is not a number : abc"), 0);
  EXPECT_GT(log.Count("LevelData.txt is damaged : the level list is empty"), 0);
  // The refresh has replaced both files, so they are spoiled again to see the built-in values
  // without a download.
  WriteTable("Option.txt", R"([{"option_id":"AD_INT_COUNT_ANDROID","option_value":"abc"}])");
  WriteTable("LevelData.txt", "[]");
  Launch();
  EXPECT_EQ(Tables().InterstitalGameClearCount, 5);
  EXPECT_EQ(MapData::LevelCount(), 120);
}

}  // namespace
}  // namespace plosk
