#include "support/game_test.hpp"

namespace plosk {
namespace {

// A level file entered first thing, while the start's tables are still on their way from the server, is the level
// played: the tables that land must not put the level whose place it takes back under it.
TEST_F(GameTest, ALevelFileEnteredAtTheStartIsPlayedWhateverTheServerSends) {
  Boot("--backend content");
  Do({"level bench/levels/blockers.json", "expect level.moves 30", "wait 5", "expect level.moves 30"});
}

}  // namespace
}  // namespace plosk
