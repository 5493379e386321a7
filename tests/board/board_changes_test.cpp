#include "board/cells/board_changes.hpp"

#include <deque>

#include "board/cells/slot_gravity.hpp"
#include "gameloop/rules/board_snapshot.hpp"
#include "live_board_test.hpp"

namespace plosk {
namespace {

struct Watch {
  int frames = 0;
  // Of those, frames in which pieces fell.
  int framesFalling = 0;
  // Frames in which the board read differently although no change had been counted since the frame before.
  int unnoticed = 0;
};

// What the match search reads may change only with the count; anything else would leave a match unseen until some
// other change came along. While pieces fall the search runs every frame but reads again only whether each piece may
// match, which moves as it falls, so on those frames the rest must still change only with the count.
Routine WatchTheBoard(Watch& watch) {
  std::optional<BoardSnapshot> last;
  uint64_t lastCount = 0;
  while (true) {
    const BoardSnapshot now = GameMain::Snapshot();
    if (last && lastCount == BoardChangeCount::Count()) {
      if (GameMain::main->gravity > 0) {
        ++watch.framesFalling;
        for (const BoardPosition position : kAllPositions)
          (*last)[position].piece.isMatchable = now[position].piece.isMatchable;
      }
      ++watch.frames;
      if (now != *last) ++watch.unnoticed;
    }
    last = now;
    lastCount = BoardChangeCount::Count();
    co_await NextFrame();
  }
}

// A cell that gravity passes over as stuck must still be stuck; anything else would hold its piece in the air until
// some other change came along.
Routine WatchTheCells(Watch& watch) {
  while (true) {
    ++watch.frames;
    if (GameMain::main->gravity > 0) ++watch.framesFalling;
    for (const Slot* slot : BoardManager::main->AllSlots()) {
      if (slot->slotGravity->IsKnownStuck() && !slot->slotGravity->IsStuck()) ++watch.unnoticed;
    }
    co_await NextFrame();
  }
}

class BoardChangesTest : public LiveBoardTest {
 protected:
  // Levels from every part of the game, for their blockers, specials, moving areas, rails and creatures.
  void PlayLevelsWatching(Routine (*watching)(Watch&)) {
    // A level's watch runs on until the next level replaces its game, so each keeps its own tally till the end.
    std::deque<Watch> watches;
    for (int level = 1; level <= 120; level += 7) {
      SCOPED_TRACE(level);
      Do(fmt::format("level {}", level));
      Watch& watch = watches.emplace_back();
      GameMain::main->Start(watching(watch));
      Do("autoplay");
      EXPECT_GT(watch.frames, 100);
      EXPECT_GT(watch.framesFalling, 100);
      EXPECT_EQ(watch.unnoticed, 0);
    }
  }
};

TEST_F(BoardChangesTest, EveryChangeOfWhatTheMatchSearchReadsIsCounted) { PlayLevelsWatching(WatchTheBoard); }

TEST_F(BoardChangesTest, EveryChangeOfWhatGravityReadsIsCounted) { PlayLevelsWatching(WatchTheCells); }

}  // namespace
}  // namespace plosk
