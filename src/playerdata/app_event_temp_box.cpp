/*
 * Resets and derives values in the shared event context, whose other fields callers set directly.
 */
#include "playerdata/app_event_temp_box.hpp"

#include "engine/services/wall_clock.hpp"

namespace plosk {

// Leaves the session's counts alone, and also didAreaTutorialPlay and didPlayerQuit, which keep
// their values from the level before until someone sets them.
void AppEventTempBox::InitGamePlay() {
  dateTimeGameStart = Clock().Now();
  listUsedBoosterOrder.clear();
  itemTypeUsedRightBefore = BoosterType::NONE;
  totalCollectCount = gameContinueCount = NumOfItemsAlreadyUsedInLevel = 0;
  GameUnMatchedMoveBlockCount = UsedMoveCount = 0;
  howManyMakeBlock2x2 = howManyMakeBlock3x3 = howManyMakeBlock4x1 = howManyMakeBlock5x1 = 0;
}

void AppEventTempBox::SetTotalCollectCount(std::span<const int> countOfEachTargetCount) {
  totalCollectCount = SumOf(countOfEachTargetCount);
}

int AppEventTempBox::SecondsSinceFunnelStep() const {
  return static_cast<int>(TotalSeconds(Clock().Now() - PurchaseFunnelStepElapsedTime));
}

}  // namespace plosk
