/*
 * Works the level editor through its tabs, cells and buttons, and compares the level held in
 * memory with the file the content server keeps. Edits stay in tool().level until Save sends them,
 * so a test of saving looks at both sides. Some tests set the level or its number directly where
 * taps would only be a detour. The tests of CellEditor and the area tools need no running game:
 * they apply a tool to a bare board and read the result. The last test starts the tool for trying
 * a range of levels.
 */
#include "editor/map_tool_manager.hpp"

#include <httplib.h>

#include "ads/event_watch.hpp"
#include "engine/input/input.hpp"
#include "engine/services/settings.hpp"
#include "engine/ui.hpp"
#include "playtest/screen_reader.hpp"
#include "support/game_test.hpp"
#include "support/on_screen.hpp"

namespace plosk {
namespace {

// Boots the editor on a content backend before each test, so a saved level lands in the scratch
// folder and can be read back there. Helpers that tap rely on Do, while a tap that is expected to
// fail goes through Try, whose answer is inspected.
class EditorTest : public GameTest {
 protected:
  void SetUp() override {
    Boot("--start editor --backend content");
    Do("wait 1");
  }

  // Taps each blank-separated node in turn. A cell is named "<row>x<column>".
  void Tap(std::string_view names) {
    // A name with blanks is written in quotes, as in DropDownLevel "LEVEL 30", and must stay one
    // word.
    for (const std::string& name : SplitWords(names)) Do("tap " + name);
  }
  void Type(const std::string& field, const std::string& text) { Do({"tap " + field, "type " + text, "key enter"}); }
  // The OK confirms the save. On success no popup is left, which ExpectSaved demands; after a
  // failure a message stays open and the test has to close it.
  void Save() { Do({"tap Save", "wait 1", "tap OK", "wait 2"}); }
  void ExpectSaved() { Do({"expect popups []", R"(expect texts has "MapData Saved")"}); }

  std::string Served(int gid) const {
    // The number is padded to three digits, so level 7 is 007.json. A missing file reads as an
    // empty text.
    return ReadFile(driver->Options().scratch / fmt::format("content/levels/{:03}.json", gid)).value_or("");
  }
  static MapToolManager& tool() { return MapToolManager::Instance(); }
  // Gates on the edge, rock candy and a friend on every board, and all the friends as the goal: a road that keeps the
  // rules of design however many boards it has.
  static void MakeSoundRoad(MapData& level) {
    // Column 4 is the road, from the entry in the top row 8 to the exit in row 0. The cells used
    // are opened first, whatever the test did to them before, because these pieces are placed on
    // them.
    for (MapBoardData& board : level.listBoardData) {
      for (const BoardPosition cell : {BoardPosition{4, 0}, {4, 4}, {3, 3}, {4, 8}}) board.slots[cell] = true;
      std::tie(board.gateEnterX, board.gateEnterY, board.gateExitX, board.gateExitY) = std::tuple(4, 8, 4, 0);
      board.AddGeneratorDropList({4, 8});
      board.rockCandyTile(4, 4) = 1;
      board.SetBlock(3, 3, IBlockType::RescueFriend);
    }
    // There is one friend on each board, so three boards ask for three.
    level.collectBlocks[0] = {.blockType = "O5", .count = level.SubMapCount()};
  }
  // The first number after the shipped levels, where a test can build without touching one of
  // them.
  static int FirstUnlistedLevel() { return MapData::LevelCount() + 1; }

  EventWatch watch;
};

TEST_F(EditorTest, ANewLevelIsBuiltTestPlayedSavedAndThenPlayedInTheGame) {
  const int gid = FirstUnlistedLevel();
  const std::string levelOne = Served(1);
  // The entry shows the episode and its range of levels, 45 to an episode: episode 2 would read "2
  // (46~90)".
  Tap(fmt::format(R"x(DropDownEpisode "{} ({}~{})")x", MapData::MaxEpisode, MapData::MaxEpisode * 45 - 44,
                  MapData::MaxEpisode * 45));
  Tap(fmt::format(R"(DropDownLevel "LEVEL {}" DropDownMoveCount "3 MOVE")", gid));
  Tap("TabObstacle Obstacle/O2.3 0x0 0x1 Obstacle/O4 1x8 TabDirection Direction/G Generator1/Drop0 GeneratorMenu/N2B "
      "Generator1/Drop1");
  Do("key 3");
  Tap("Direction/Rail 2x0 2x1 2x1 3x1 3x1 3x0 3x0 2x0 TabSlot Slot/Rotation SizeR Turn44");
  EXPECT_FALSE(Try("tap Turn64")["ok"]) << "it would overlap";
  Tap("TabCollect Goal0Auto Goal1 GoalList/N1");
  Type("Goal1Count", "90");
  // The copy is taken before the trial, which must hand the level back exactly as it was.
  const MapData edited = tool().level;

  // Two of the three moves are played, so the trial is still running when Escape and OK leave it.
  Do({"tap Play", R"(await scene "Game")", "wait 3", "autoplay 2", "key escape", "wait 1", "tap OK",
      R"(await scene "MapTool")", "wait 2"});
  EXPECT_TRUE(tool().level == edited);
  // A trial in the editor is no player's level.
  EXPECT_THAT(watch.NamesOf("analytics"), testing::IsEmpty());
  Save();
  ExpectSaved();
  for (const char* text : {"44:3C", "O2.3 ", "RAIL12", "08=N2B:N3:0", "O2.1:2,N1:90"})
    EXPECT_THAT(Served(gid), testing::HasSubstr(text));
  // Level 1 was open before the new level was chosen, and nothing of the editing may have reached
  // its file.
  EXPECT_EQ(Served(1), levelOne);

  // Leaving the level and coming back must give the same records as before the save.
  Tap("PrevLevel NextLevel");
  EXPECT_EQ(tool().level.ToRecord(), edited.ToRecord());
  EXPECT_EQ(tool().level.ToBoardRecords(), edited.ToBoardRecords());

  const TemporaryFolder copy;
  // The game is booted on a copy of the saved content that lies outside the editor's scratch
  // folder. The folder object has to live until the checks after the boot are done.
  std::filesystem::copy(driver->Options().scratch / "content", copy.path, std::filesystem::copy_options::recursive);
  Boot("--backend " + copy.path.string());
  Do({"wait 3", fmt::format("level {}", gid), "expect level.moves 3", "expect level.goals.Crunky 2"});
}

// A board is numbered as it opens, column by column from the bottom; a generator added later comes last, and the
// numbers close up when one goes. The drop lists go with the numbers.
TEST_F(EditorTest, GeneratorsAreNumberedColumnByColumnFromTheBottom) {
  const int gid = FirstUnlistedLevel();
  const auto numbered = [] { return tool().generators.Fixed(tool().Board()); };
  tool().ChangeLevel(gid);
  Tap("TabDirection Direction/G 3x2");
  ASSERT_EQ(numbered().size(), 10u);
  // The tap names the row first and the position the column first, so cell 3x2 is {2, 3}. The nine
  // generators of the top row keep their numbers, and the new one is the tenth.
  EXPECT_EQ(numbered().back(), (BoardPosition{2, 3}));
  Save();
  ExpectSaved();

  tool().ChangeLevel(gid);
  // Opened again, column 2 lists its lower generator at row 3 before the one at row 8. That makes
  // it the third, and the palette calls it Generator3 because it counts from 1.
  const std::vector<BoardPosition> expected{{0, 8}, {1, 8}, {2, 3}, {2, 8}, {3, 8}};
  EXPECT_TRUE(std::ranges::equal(numbered() | std::views::take(5), expected));
  Do({"tap Direction/G", "wait 0.1", "tap Generator3/Drop0"});
  ASSERT_TRUE(tool().selectedDrop);
  EXPECT_EQ(tool().selectedDrop->generator, (BoardPosition{2, 3}));
  // A second generator tap on the top of column 1 takes that generator away. The one at {2, 3}
  // then moves up from index 2 to index 1.
  Tap("8x1");
  EXPECT_EQ(numbered()[1], (BoardPosition{2, 3}));
}

// The side panel slides off but for its tab, and the score fields fold away; each comes back. A window of 4:3 has no
// room for the panel beside the board, and starts without it.
TEST_F(EditorTest, TheSidePanelAndTheScoresGoAwayAndComeBack) {
  const auto panelX = [] { return Node::Root().Find("ViewPanel")->Position().x; };
  const float shown = panelX();
  Do({"tap ToggleShowButton", "wait 0.2"});
  // After 0.2 seconds the panel must be between its two ends, which shows that it slides. After
  // 0.6 it has arrived, 508 to the right.
  EXPECT_GT(panelX(), shown + 100) << "it is on its way";
  EXPECT_LT(panelX(), shown + 450);
  Do("wait 0.4");
  EXPECT_NEAR(panelX(), shown + 508, 1);
  EXPECT_FALSE(Try("tap Console")["ok"]);
  Do({"tap ToggleShowButton", "wait 0.6", "tap Console"});

  Do({"tap ToggleScoreDetailPanel", "wait 0.3"});
  EXPECT_FALSE(Try("tap InputTextScore0")["ok"]);
  Do({"tap ToggleScoreDetailPanel", "wait 0.3", "tap InputTextScore0"});

  Boot("--start editor --backend content --size 1200x900");
  Do("wait 1");
  EXPECT_FALSE(Try("tap Console")["ok"]);
  Do({"tap ToggleShowButton", "wait 0.6", "tap Console"});
}

// The tabs share the palettes' top edge, each with its name at full size.
TEST_F(EditorTest, EveryTabsNameFitsItAndTheTabsFitThePanel) {
  const Node& panel = *Node::Root().Find("Palettes");
  const Rect room = OnScreen(panel);
  std::optional<Rect> before;
  for (const MenuType menu : AllOf<MenuType>()) {
    const std::string name(NameOf(menu));
    const Node& tab = *panel.Find("Tab" + name);
    const Node& label = *tab.Find("Label");
    EXPECT_LE(label.Require<Text>().PreferredSize().x, label.Size().x) << name << " is shrunk";
    const Rect box = OnScreen(tab);
    // The intersection equals the tab's own box only when the whole tab lies inside the panel.
    EXPECT_EQ(room.Intersect(box), box) << name;
    // Each tab is compared with the one before it, so the first has nothing to meet.
    if (before) EXPECT_TRUE(before->Intersect(box).IsEmpty()) << name;
    before = box;
  }
}

// The editor's buttons and notes show their texts at full size, on every tab; only the words drawn into a tool's
// picture are fitted into its square.
TEST_F(EditorTest, NoTextOfTheControlsIsShrunk) {
  // Looks at the node and then at its parents up to the root, because the words may sit several
  // levels below the picture.
  const auto isPictured = [](const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
      if (at->name == "Picture") return true;
    }
    return false;
  };
  for (const MenuType menu : AllOf<MenuType>()) {
    Do(fmt::format("tap Tab{}", NameOf(menu)));
    for (const Text* text : Node::Root().GetAllInChildren<Text>()) {
      const Node& node = text->node;
      // Texts that are hidden at the moment are passed over here and measured on the tab that
      // shows them.
      if (!node.IsActiveInHierarchy() || isPictured(node)) continue;
      const Vec2 wanted = text->PreferredSize(), room = node.Size();
      EXPECT_FALSE(IsShrunk(*text)) << NameOf(menu) << ": " << text->Value() << " takes " << wanted.x << " by "
                                    << wanted.y << " in " << room.x << " by " << room.y;
    }
  }
}

TEST_F(EditorTest, EveryShippedLevelOpensAndSavesUnchanged) {
  for (int gid = 1; gid < FirstUnlistedLevel(); ++gid) {
    // The text of the file is compared, not the parsed level, so a changed order or spelling in
    // the saved file also fails.
    const std::string before = Served(gid);
    tool().ChangeLevel(gid);
    Save();
    ExpectSaved();
    EXPECT_EQ(Served(gid), before) << gid;
  }
  EXPECT_EQ(log.Count("key is not contain"), 0);
}

TEST_F(EditorTest, TheServerEndsWithExactlyTheEditorsBoards) {
  const auto saveAndCompare = [this](size_t count) {
    // A level that breaks a rule of design is not saved, so the boards are made sound before each
    // save. That also changes them, and the comparison is therefore made with the level as it is
    // now.
    MakeSoundRoad(tool().level);
    Save();
    ExpectSaved();
    EXPECT_EQ(MapData(1).ToBoardRecords(), tool().level.ToBoardRecords());
    EXPECT_EQ(MapData(1).listBoardData.size(), count);
  };
  Tap(R"(DropDownGameMode "TumbleVale" Slot/B1 4x4 TabMode New New 1x1 Play)");
  Do({R"(await texts has "0 BackTile")", "wait 1", "tap OK"});
  saveAndCompare(3);
  // One board goes and another comes: the count stays at three, but the boards differ, so the
  // server has to change contents and not just the number.
  Tap("PrevBoard Remove New 2x2");
  saveAndCompare(3);
  Tap("Remove");
  saveAndCompare(2);
  // This mode has a single board, so the server must drop the other one.
  Tap(R"(DropDownGameMode "Score")");
  saveAndCompare(1);
}

TEST_F(EditorTest, ALevelThatBreaksARuleOfDesignIsNeitherTriedNorSaved) {
  const std::string before = Served(1);
  // The three turned cells and the untouched 4x4 close a ring: up from 3x3 to 4x3, right to 4x4,
  // down to 3x4 and left to 3x3 again.
  Tap("TabDirection Direction/DR 4x3 Direction/DL 3x4 Direction/DU 3x3");
  const char* const rule = R"(expect texts has "board 1: cell 33: gravity runs in a ring")";
  Do({"tap Play", "wait 1", rule, R"(expect scene "MapTool")", "tap OK"});
  Save();
  Do({rule, R"(expect texts lacks "MapData Saved")", "tap OK"});
  EXPECT_EQ(Served(1), before);
  // One line comes from the refused trial and one from the refused save.
  EXPECT_EQ(log.Count("Level 1 breaks a rule of design: board 1: cell 33: gravity runs in a ring"), 2);
}

// As a click beside it does, Escape closes an open list and chooses nothing.
TEST_F(EditorTest, EscapeClosesAnOpenListAndChoosesNothing) {
  const MapData before = tool().level;
  Do({"tap DropDownMoveCount", R"(expect buttons has "1 MOVE")", "key escape", "wait .1",
      R"(expect buttons lacks "1 MOVE")", R"(expect scene "MapTool")", "expect popups []"});
  EXPECT_TRUE(tool().level == before);
  Do({"tap DropDownMoveCount", "tap \"1 MOVE\"", "wait .1"});
  EXPECT_EQ(tool().level.moveCount, 1) << "the list opens and picks again";
}

TEST_F(EditorTest, AFailedSaveSaysSoAndLosesNothing) {
  Tap("Slot/J 4x4");
  const MapData edited = tool().level;
  const Json server = Settings().Get("backend");
  // The address points at a local port where no content server runs, so the save ends in a network
  // error. The real setting was noted above and is put back for the second save.
  Settings().Set("backend", "http://127.0.0.1:1");
  Save();
  Do({R"(expect texts lacks "MapData Saved")", R"x(expect texts has "Save error (Network)")x", "tap OK"});
  EXPECT_TRUE(tool().level == edited);
  Settings().Set("backend", server);
  Save();
  ExpectSaved();
}

TEST_F(EditorTest, ABoardAppendedTwiceIsNotCalledSavedAndTheNextSaveMendsIt) {
  const std::string before = Served(1);
  tool().level.receivedServerMapCount = 0;  // As after an append whose answer never came.
  // With the count at 0 the save takes the server to hold no board and appends one that is already
  // there. It must not report success then, and the next save has to bring the file back to its
  // old text.
  Save();
  Do({R"(expect texts lacks "MapData Saved")", "tap OK"});
  Save();
  ExpectSaved();
  EXPECT_EQ(Served(1), before);
}

TEST_F(EditorTest, APastedLevelKeepsItsOwnNumberAndALostTestPlayComesBackToIt) {
  const std::string original = Served(30);
  Tap(R"(DropDownLevel "LEVEL 30" Copy NextLevel Paste DropDownMoveCount "1 MOVE")");
  // The single allowed move is used up, so the trial is lost and must return to the editor without
  // a tap.
  Do({"tap Play", R"(await scene "Game")", "wait 4", "autoplay 1", R"(await scene "MapTool")", "wait 2"});
  Save();
  ExpectSaved();
  EXPECT_EQ(Served(30), original);
  // Level 31 takes over the boards of level 30 but is saved under its own number, with the move
  // count changed after pasting.
  EXPECT_TRUE(MapData(31).listBoardData == MapData(30).listBoardData);
  EXPECT_EQ(MapData(31).moveCount, 1);
}

TEST_F(EditorTest, ANewEpisodeIsFortyFiveLevelsWithoutAGoal) {
  // Noted before the episode is added, since that raises MaxEpisode. With 2 episodes the first new
  // level would be 91 and the last 135, which is 91 + 44.
  const int first = MapData::MaxEpisode * 45 + 1;
  Do({"tap New episode", "wait 1", "tap OK", "wait 5", "expect popups []"});
  EXPECT_EQ(MapData::MaxEpisode * 45, first + 44);
  tool().ChangeLevel(first + 44);
  // A level without a goal cannot be saved, so the button is not offered.
  Do({"wait .1", R"(expect buttons lacks "Save")"});
  EXPECT_EQ(tool().Board().dicGeneratorDropBlock.size(), 9u);
}

TEST_F(EditorTest, ADragPaintsEachCellOnceAndWeightsShowWhetherTheyAddUp) {
  tool().ChangeLevel(FirstUnlistedLevel());
  Tap("Slot/J");
  // Twenty steps over five cells bring several events to a cell. The count ends exactly five below
  // the 81 cells of the board, so no cell was painted back by a later event.
  driver->Drag(screen_reader::PointOfNode("0x0"), screen_reader::PointOfNode("0x4"), 20);
  EXPECT_EQ(CountForGoal(tool().Board(), CollectBlockType::Jelly), 81 - 5);

  Tap("TabDrop");
  const Text& total = Node::Root().Find("TextTotalProb")->Require<Text>();
  EXPECT_EQ(total.color, kWhite);
  Tap("Colour0L Colour5L");
  // After the two taps the weights no longer reach 100%, and the total turns from white to red.
  EXPECT_EQ(total.Value(), "99%");
  EXPECT_EQ(total.color, (Color{1, 0, 0, 1}));
}

TEST_F(EditorTest, ShiftOrControlOnAnEntryOpensTheSearchForItsKindAndChoosesNothing) {
  Do("log");
  const std::string goal = tool().level.collectBlocks[0].blockType;
  // The keys stay down until they are released, so each is let go before a tap that should choose
  // normally, such as the one on TabCollect.
  Do({"tap TabObstacle", "key shift down", "tap Obstacle/O9", "key shift up", "key control down", "tap Obstacle/O2.3",
      "key control up", "tap TabCollect", "tap Goal0", "key shift down", "tap GoalList/O8.1", "key shift up"});
  EXPECT_EQ(tool().SelectedSpriteKey, "");
  EXPECT_EQ(tool().level.collectBlocks[0].blockType, goal);

  std::vector<std::string> opened;
  const Json log = Do("log");
  for (const Json& event : log["events"]) {
    if (event["service"] == "browser") opened.push_back(event["url"]);
  }
  ASSERT_EQ(opened.size(), 3u);
  const std::string page = "/Publish/TumbleVale/MapToolSearcher/blockTypeSearch.php?searchType=";
  // Shift on an obstacle searches for the obstacle, control for what drops it, and shift in the
  // goal list for the goal. What follows the dot is left out: O2.3 is looked up as O2 and O8.1 as
  // O8.
  EXPECT_THAT(opened[0], testing::EndsWith(page + "obs&blockType=O9&isMobile=1"));
  EXPECT_THAT(opened[1], testing::EndsWith(page + "drop&blockType=O2&isMobile=1"));
  EXPECT_THAT(opened[2], testing::EndsWith(page + "collect&blockType=O8&isMobile=1"));

  // The opened address is cut where the page begins, into the server and the path, so the same
  // page can be fetched for real.
  const size_t path = opened[0].find(page);
  const auto answer = httplib::Client(opened[0].substr(0, path)).Get(opened[0].substr(path));
  ASSERT_TRUE(answer);
  EXPECT_THAT(answer->body, testing::HasSubstr("<td>81</td>")) << "slime arrives on level 81";
}

TEST_F(EditorTest, TheConsoleShowsWhatWasLoggedSinceTheEditorStarted) {
  LogWarning("the first line");
  for (int i = 0; i < static_cast<int>(EditorConsole::kKept); ++i) LogInfo("line {}", i);
  const auto latest = tool().console.Latest(1000);
  ASSERT_EQ(latest.size(), EditorConsole::kKept);
  EXPECT_EQ(latest.front().text, "line 0");
  EXPECT_EQ(latest.back().text, fmt::format("line {}", EditorConsole::kKept - 1));

  LogError("Reload map data error (Network)");
  // The error is in the log but not on the screen until the console is opened.
  Do(R"x(expect texts lacks "Reload map data error (Network)")x");
  Do({"tap Console", R"x(expect texts has "Reload map data error (Network)")x"});
}

TEST(CellEditor, ToolsLeaveTheCellAsItsTextSays) {
  using enum MenuType;
  using Clicks = std::vector<std::pair<MenuType, std::string>>;
  // Each case is a row of clicks on one cell and the text the cell should then have. The same tool
  // twice takes its piece away again, B2 after B1 replaces it, and a block goes into the cell
  // beside O1 but in place of O4. CBTN.2 leaves an empty cell, alone or after YARN.
  const std::pair<Clicks, const char*> cases[] = {
      {{{Slot, "B1"}, {Slot, "B2"}}, "R:B2"},
      {{{Slot, "B2"}, {Slot, "B2"}}, "R"},
      {{{Obstacle, "O4"}, {Obstacle, "O9"}}, "R"},
      {{{Obstacle, "O1"}, {Block, "N3H"}}, "N3H:O1"},
      {{{Obstacle, "O4"}, {Block, "N3"}}, "N3"},
      {{{Direction, "CBTN.2"}}, "R"},
      {{{Direction, "YARN"}, {Direction, "CBTN.2"}, {Obstacle, "O4"}}, "O4"},
      {{{Direction, "BDS"}, {Direction, "BDE"}}, "R:BDE"},
      {{{Direction, "G"}, {Direction, "GS"}}, "R"},
      {{{Direction, "Rail"}, {Direction, "Rail"}}, "R"},
      {{{Direction, "DUL"}}, "R:DUL"},
  };
  for (const auto& [clicks, text] : cases) {
    // Board and tool are new for each case, so no click carries over into the next.
    MapBoardData board;
    CellEditor editor;
    for (const auto& [menu, key] : clicks) editor.Apply(board, {4, 4}, menu, key);
    EXPECT_EQ(board.GetSlotInfoJsonFormat(4, 4, GoalTarget::BringDown), text) << clicks.front().second;
  }
}

TEST(CellEditor, NumberChocolatesStayNumberedWithoutGaps) {
  MapBoardData board;
  for (int x = 0; x < 3; ++x) CellEditor().Apply(board, {x, 0}, MenuType::Obstacle, "O13.1");
  CellEditor::Clear(board, {1, 0});
  // Three pieces get the numbers 1, 2 and 3. With the middle one gone, the third must become 2.
  EXPECT_EQ(board.inOrder(2, 0), 2);
}

TEST(AreaTools, AnAreaMustStayOnTheBoardAndClearOfOthers) {
  MapBoardData board;
  RotatingAreaTool{.size = 3}.Toggle(board, {4, 4});
  // The area around column 4 reaches column 5, so one at column 6 still touches it and one at
  // column 7 is clear. At column 0 the area would stick out over the left edge.
  EXPECT_FALSE(RotatingAreaTool{}.Fits(board, {6, 4}));
  EXPECT_TRUE(RotatingAreaTool{}.Fits(board, {7, 4}));
  EXPECT_FALSE(RotatingAreaTool{}.Fits(board, {0, 1}));

  MovingAreaTool{.sizeWidth = 2, .sizeHeight = 2}.Toggle(board, {3, 5});
  // The 2 by 2 area placed from {3, 5} includes {4, 4}.
  EXPECT_FALSE(MovingAreaTool{}.Fits(board, {4, 4}));
  // At column 8, the last one, a width of two fits only when the area moves left and reaches back
  // to column 7.
  EXPECT_TRUE((MovingAreaTool{.direction = MovingDirection::Left, .sizeWidth = 2}.Fits(board, {8, 0})));
  EXPECT_FALSE(MovingAreaTool{.sizeWidth = 2}.Fits(board, {8, 0}));
}

TEST_F(GameTest, TheLevelTestToolStartsOnlyWithASensibleRange) {
  Boot("--start level-test");
  // Text that is no number must leave the tool where it is, while the 5 entered next starts the
  // run.
  Do({"wait .1", "tap InputStartLevel", "type abc", "tap Start", "wait 2", R"(expect scene "LevelTestTool")"});
  Do({"tap InputStartLevel", "type 5", "tap Start", "wait 4", R"(expect scene "Lobby")"});
  EXPECT_FALSE(Do("state")["buttons"].empty());
}

}  // namespace
}  // namespace plosk
