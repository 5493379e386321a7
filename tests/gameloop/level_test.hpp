#pragma once

#include "board/live_board_test.hpp"
#include "shell/popups/popup_manager.hpp"

namespace plosk {

// Small boards that do not refill, played through the driver.
class LevelTest : public LiveBoardTest {
 protected:
  // The top row of the board is an island with one move, so that the rest can be anything without being shuffled.
  static constexpr const char* kSpareMove = "swap 2 8 3 8";

  void PlayRows(Rows rows, const Json& members = Json::object()) {
    rows.insert(rows.begin(), kBoardSize - 1 - rows.size(), ".");
    rows.insert(rows.begin(), "N5 N5 N6 N5");
    Play({Board(rows)}, members);
  }

  // A full board that refills.
  void PlayRandom(const Json& members = Json::object()) {
    Rows rows(7, "R R R R R R R");
    rows.front() = "R:G R:G R:G R:G R:G R:G R:G";
    Play({Board(rows)}, members);
  }

  Json Level() { return Do("state")["level"]; }
  std::string Cell(int x, int y) { return Level()["board"][kBoardSize - 1 - y][x]; }

  static int Count(ChipType type) {
    const auto holdsOne = [type](Slot* slot) { return slot->GetChip() && slot->GetChip()->chipType == type; };
    return static_cast<int>(std::ranges::count_if(board().AllSlots(), holdsOne));
  }

  void RunUntil(const std::function<bool()>& condition) { driver->WaitUntil(condition, 60, "the test's condition"); }
  void AwaitPopup(PopupType type) {
    RunUntil([type] { return PopupManager::Instance().CurrentPopupType() == type; });
  }

  static GameMain& game() { return *GameMain::main; }
};

}  // namespace plosk
