#pragma once

#include "playerdata/words/booster_type.hpp"
#include "playerdata/words/facebook_login_from_where.hpp"
#include "playerdata/words/item_earned_by.hpp"

namespace plosk {

// What the player's data tells the analytics: the events of its own that it sends as AppEventManager would. The
// analytics registers one at start (PlayerDataManager::appEventReporting); without it nothing is reported.
class AppEventReporting {
 public:
  virtual ~AppEventReporting() = default;
  virtual void SendAppEventDailyPlayerStatus() = 0;
  virtual void SendAppEventGetPermissionPublish(GetPermissionActionType actionType) = 0;
  virtual void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                      ItemEarnedBy rewardEarnedBy) = 0;
  virtual void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem,
                                            int prevNumOfItem) = 0;
  // The social login starts the session clock afresh.
  virtual void LoggedIn() = 0;
};

}  // namespace plosk
