#pragma once

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/records/text/level_file.hpp"
#include "engine/core/strings.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"
#include "support/game_test.hpp"

namespace plosk {

// Levels written as a few rows, top row first, which fill the board from its bottom left corner.
class LiveBoardTest : public GameTest {
 protected:
  using Rows = std::vector<std::string>;

  // `members` are those of a board in a level file.
  static Json Board(Rows rows, Json members = Json::object()) {
    rows.insert(rows.begin(), kBoardSize - rows.size(), ".");
    for (std::string& row : rows) {
      for (size_t cells = SplitWords(row).size(); cells < kBoardSize; ++cells) row += " .";
    }
    members["rows"] = rows;
    return members;
  }

  static std::string LevelText(std::vector<Json> boards, const Json& members) {
    Json level{{"goal", "Score"}, {"moves", 50}, {"stars", {1, 2, 3}}, {"collect", "N1:999"}, {"boards", boards}};
    level.update(members);
    return level.dump();
  }

  // Enters the level as a player does.
  void Play(std::vector<Json> boards, const Json& members = Json::object()) {
    const Path file = folder.path / "level.json";
    WriteFile(file, LevelText(std::move(boards), members));
    Do("level " + file.string());
  }

  // Builds the board with nobody playing: pieces fall, but nothing is matched or shuffled. `edit` may set on the
  // record what no level text can.
  void Build(const Json& boardText, const Json& members = Json::object(),
             const std::function<void(MapBoardData&)>& edit = {}) {
    if (!driver) Play({Board(Rows(5, "R R R R R"))});
    GameMain::main->StopRoutines();
    SecondScheduler().StopAll();
    const LevelFile file = LevelFile::Parse(LevelText({boardText}, members), 1);
    MapData::main = std::make_shared<MapData>(file.level, file.boards);
    if (edit) edit(MapData::main->CurrentMapBoardData());
    board().StartBoard();
  }

  // The bottom left corner of the board: colours as 1 to 6, "_" for an empty cell and "." for none.
  static Rows Colours(int width, int height) {
    Rows rows(height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Slot* slot = board().GetSlot(x, y);
        rows[height - 1 - y] += !slot ? '.' : !slot->GetChip() ? '_' : static_cast<char>('1' + slot->GetChip()->id);
      }
    }
    return rows;
  }

  static void ExpectAllAtRest() {
    for (const Slot* slot : board().AllSlots()) {
      EXPECT_EQ(slot->node.Position(), board().GetSlotPosition(slot->x, slot->y)) << slot->node.name;
      if (!slot->GetChip()) continue;
      EXPECT_EQ(slot->GetChip()->node.Position(), slot->node.Position()) << slot->node.name;
      EXPECT_EQ(slot->GetChip()->node.WorldRotation(), 0) << slot->node.name;
      EXPECT_EQ(slot->GetChip()->GetSlot(), slot);
    }
    EXPECT_TRUE(GameMain::main->CanIWait());
  }

  static BoardManager& board() { return *BoardManager::main; }

  TemporaryFolder folder;
};

}  // namespace plosk
