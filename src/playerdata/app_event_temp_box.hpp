#pragma once

#include <numeric>
#include <span>
#include <vector>

#include "engine/core/date_time.hpp"
#include "playerdata/words/ad_accessed_by.hpp"
#include "playerdata/words/booster_type.hpp"
#include "playerdata/words/facebook_login_from_where.hpp"
#include "playerdata/words/purchase_labels.hpp"

namespace plosk {

PLOSK_ENUM(SessionStartedAs, Resumed, Relaunched, First_Launch);
PLOSK_ENUM(StageClearPopupClosedAction, None, Next, Invite, Close);

// The context that callers fill in before they send an event. Its times are local.
struct AppEventTempBox {
  // Begins a level's counts afresh.
  void InitGamePlay();
  void SetTotalCollectCount(std::span<const int> countOfEachTargetCount);
  // Whole seconds since the last step of the purchase funnel.
  int SecondsSinceFunnelStep() const;

  // --- The session
  SessionStartedAs remotePushAs = SessionStartedAs::Relaunched;
  DateTime dateTimeSpendStart;
  int sessionGamePlayCount = 0;
  int sessionGameClearCount = 0;
  int sessionGameFailCount = 0;
  int countFailStreak = 0;
  int TotalSpendInGameItemsCount = 0;
  int TotalSpentCoin = 0;
  // The first loss since the install has been reported.
  bool IsFirstLevelFail = false;
  bool firstSessionFailCheck = true;
  // 1 won, 0 lost or quit, -1 none played yet.
  int didClearLastPlayedLevel = -1;

  // --- The level
  DateTime dateTimeGameStart;
  // 1 when the first swap was the tutorial's, -1 when it was another, 0 without a tutorial.
  int didAreaTutorialPlay = 0;
  // -1 quit, 1 retried, 0 lost.
  int didPlayerQuit = 0;
  int gameContinueCount = 0;
  int GameUnMatchedMoveBlockCount = 0;
  int howManyMakeBlock2x2 = 0;
  int howManyMakeBlock3x3 = 0;
  int howManyMakeBlock4x1 = 0;
  int howManyMakeBlock5x1 = 0;
  int UsedMoveCount = 0;
  int totalCollectCount = 0;
  std::vector<BoosterType> listUsedBoosterOrder;
  BoosterType itemTypeUsedRightBefore = BoosterType::NONE;
  int NumOfItemsAlreadyUsedInLevel = 0;
  StageClearPopupClosedAction stageClearedPopupClosedAction = StageClearPopupClosedAction::None;
  // The game keeps no history of a level's earlier plays, so these are reported as 0.
  int prevGameBestScore = 0;
  int prevGameClearCount = 0;
  int prevGameFailCount = 0;
  int prevGamePlayCount = 0;
  int prevGameStar = 0;

  // --- Shops and rewards
  AdAccessedBy adAccessedBy = AdAccessedBy::Etc;
  CoinCategory coinCategory = CoinCategory::Null;
  CoinPurchasedProductType coinProductType = CoinPurchasedProductType::Regular_Coin_Pack;
  DateTime PurchaseFunnelStepElapsedTime;
  bool isPurchaseInGameOver = false;
  bool AutoDailyRewardPopup = false;

  // --- Identity and the social login
  // 1 when the device id also stands for the ad id, -1 when it does not, 0 while nobody has said.
  int isUseDeviceIDForADID = 0;
  FacebookLoginFromWhere fbLoginWhere = FacebookLoginFromWhere::ETC;
  GetPermissionAccessedBy permissionAccessedBy = GetPermissionAccessedBy::ETC;
  bool permissionUserFriends = false;
  bool permissionPublishActions = false;
};

// The game's one box, which the analytics knows as AppEventManager::m_TempBox.
inline AppEventTempBox appEventTempBox;

inline int SumOf(std::span<const int> counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

}  // namespace plosk
