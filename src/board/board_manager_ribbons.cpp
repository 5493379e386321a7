#include "board/board_manager.hpp"
#include "pieces/blockers/chains/ribbon.hpp"

namespace plosk {
namespace {

// Walks one way along the chain from the start, each step to the neighbour it did not come from, and stops at the
// end of the chain or back at the start. `visit` may stop it early by returning false.
template <class Visit>
void WalkChain(const Ribbon* start, Ribbon* first, Visit visit) {
  const Ribbon* came = start;
  for (Ribbon* at = first; at && at != start;) {
    if (!visit(*at)) return;
    Ribbon* onward = at->GetOtherRibbon(came);
    came = at;
    at = onward;
  }
}

}  // namespace

bool BoardManager::CheckCanRemoveRibbonBlock(int, int, const Ribbon* startRibbonData) const {
  bool knotted = false;
  const auto free = [&](const Ribbon& ribbon) { return !(knotted = ribbon.knotLevel > 0); };
  WalkChain(startRibbonData, startRibbonData->prevRibbon, free);
  if (!knotted) WalkChain(startRibbonData, startRibbonData->nextRibbon, free);
  return !knotted;
}

void BoardManager::ReplaceRibbonLink(int, int, Ribbon* startRibbonData) {
  struct Walker {
    Ribbon* came;
    Ribbon* at;
    bool backward;
  };
  Walker walkers[] = {{startRibbonData, startRibbonData->prevRibbon, true},
                      {startRibbonData, startRibbonData->nextRibbon, false}};
  for (bool moved = true; moved;) {
    moved = false;
    for (Walker& walker : walkers) {
      if (!walker.at || walker.at == startRibbonData) continue;
      if (walker.at->knotLevel > 0) return;
      Walker& other = walkers[&walker == walkers ? 1 : 0];
      if (walker.at == other.at) {
        walker.at->prevRibbon = walker.at->nextRibbon = nullptr;
        return;
      }
      Ribbon* away = walker.at->GetOtherRibbon(walker.came);
      (walker.backward ? walker.at->prevRibbon : walker.at->nextRibbon) = away;
      (walker.backward ? walker.at->nextRibbon : walker.at->prevRibbon) = walker.came;
      walker.came = walker.at;
      walker.at = away;
      moved = true;
    }
  }
}

}  // namespace plosk
