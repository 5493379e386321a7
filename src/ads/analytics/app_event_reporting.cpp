/*
 * Forwards the player data's event calls to the AppEventManager singleton, so that the player data
 * code depends on an interface and not on the analytics. Registration stores a pointer to one
 * adapter object in PlayerDataManager, and calls made through that pointer end up in the manager.
 */
#include "ads/analytics/app_event_reporting.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/app_event_reporting.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

AppEventManager& Events() { return AppEventManager::Instance(); }

class GameAppEventReporting final : public AppEventReporting {
 public:
  void SendAppEventDailyPlayerStatus() override { Events().SendAppEventDailyPlayerStatus(); }

  void SendAppEventGetPermissionPublish(GetPermissionActionType actionType) override {
    Events().SendAppEventGetPermissionPublish(actionType);
  }

  void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                              ItemEarnedBy rewardEarnedBy) override {
    Events().SendAppEventCoinEarned(gid, userCoinBefore, getCoin, userCoinAfter, rewardEarnedBy);
  }

  void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem,
                                    int prevNumOfItem) override {
    Events().SendAppEventInGameItemEarned(itemType, earnedBy, NumOfEarnedItem, prevNumOfItem);
  }

  // Sends no event: it stamps the login moment, in UTC, on the manager as the start for times
  // measured after login.
  void LoggedIn() override { Events().startTimeAfterLogin = Utils::ConvertToTimestamp(Clock().UtcNow()); }
};

}  // namespace

void RegisterAppEventReporting() {
  // Static because PlayerDataManager keeps the bare pointer after this function returns. A
  // repeated call stores the same address again.
  static GameAppEventReporting reporting;
  PlayerDataManager::appEventReporting = &reporting;
}

}  // namespace plosk
