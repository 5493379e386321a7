#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "playerdata/app_event_temp_box.hpp"
#include "playerdata/words/game_fail_result_reason.hpp"
#include "playerdata/words/item_earned_by.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

struct AppEvent;
enum class SceneType : int;
enum class ServerItemIndex : int;

PLOSK_ENUM(eHalloweenSlotAccessed, AUTOMATIC = 1, ICON, ETC);
PLOSK_ENUM(eHalloweenSpinType, Free, Coin, ETC);

// A completed store purchase, as analytics wants to hear of it.
struct PurchaseReport {
  PurchaseTypeOfPopup popupType = PurchaseTypeOfPopup::Others;
  CoinPurchasedProductType productType = CoinPurchasedProductType::Etc;
  // The level being played, or -1 outside the game scene.
  int gid = -1;
  int userCoinBefore = 0;
  int getCoin = 0;
  // From 1 in the coin shop; 0 elsewhere.
  int listIndexByPosition = 0;
  float priceDollar = 0;
  // The coin shop's table row; 0 elsewhere.
  int iid = 0;
  ItemEarnedBy earnedBy = ItemEarnedBy::Purchased_with_Real_Money;
  // Reported in place of the scene, by the slot machines' sales.
  std::optional<CoinCategory> where;
};

// The catalogue of analytics events, with one sender each. Events go to the social network at once or not at all:
// nothing is queued, and no caller hears of a loss. `gid` is a level number, `goalsLeft` the count left of each goal.
class AppEventManager : public MonoSingleton<AppEventManager> {
 public:
  AppEventManager();

  static inline AppEventTempBox& m_TempBox = appEventTempBox;
  // Whether the level editor runs, which sends nothing, as its trials would only spoil the figures; the application
  // sets it at start.
  static inline std::function<bool()> isMapTool;
  // Unix seconds at which the session clock started.
  int startTimeAfterLogin = 0;

  // The label for an enumerator's name: "Friend_Help__y__Normal" is sent as "Friend Help - Normal".
  static std::string GetLogTypeString(std::string_view enumString);
  static std::string GetLevelPlayType(int gid) { return gid > 0 ? "Normal" : "N/A"; }

  // --- Sessions and consent (events/session_events.cpp)
  void SendAppEventDailyPlayerStatus();
  void SendAppEventPlayerSessionStart(int durationHour, SessionStartedAs sessionStartedAs);
  void SendAppEventPlayerADSource();
  // Reports the time since the last call as spent in that scene.
  void SendAppEventTimeSpent(SceneType sceneTypeWhere, int gid);
  void SendAppEventPushRemoteNoti(const std::string& pushId, const std::string& title, const std::string& message,
                                  const std::map<std::string, std::string>& dict);
  void SendAppEventGetPermissionPublish(GetPermissionActionType actionType);
  void SendAppEventAgeGateStart();
  void SendAppEventAgeGateResponse(int age);

  // --- Levels (events/level_events.cpp)
  void SendAppEventLevelStart(int gid, bool partyTimeOn);
  void SendAppEventLevelClear(int gid, int getStarCount, int getScore, int remainMoveCount);
  void SendAppEventLevelClearScore(int gid, int getStarCount, int getScore, int remainMoveCount);
  void SendAppEventLevelFail(int gid, int getScore, int remainMoveCount, std::span<const int> goalsLeft);
  void SendAppEventLevelResetWithoutUsingMove(int gid);
  void SendAppEventMISCUnMatchedMove(GameFailResultReason resultReason, int gid);
  void SendAppEventShuffleOccurred(int gid, bool isClearStage, int shuffleCount);
  // Also sets and stores IsFirstLevelFail, by which the caller knows not to send it again.
  void SendAppEventFirstTimeLevelFailed(int gid);
  void SendAppEventPopupLevelCleared();

  // --- Purchases (events/purchase_events.cpp)
  // The five events of a completed purchase, from "coin purchased" to "funnel confirmed". Call it before PayCount
  // rises.
  void SendPurchaseEvents(const PurchaseReport& purchase);
  // The funnel's steps restart its clock, which m_TempBox.SecondsSinceFunnelStep reads.
  void SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType);
  void SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                               float priceDollar, int popupOpenDurationTimeSec);
  void SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition, float priceDollar,
                                          int popupOpenDurationTimeSec);
  void SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore, int listIndexByPosition,
                                           float priceDollar, int popupOpenDurationTimeSec);
  void SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                int userCoinBefore, int listIndexByPosition, float priceDollar,
                                                int popupOpenDurationTimeSec);
  void SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar,
                                 std::optional<CoinCategory> where = {});
  void SendAppEventPurchased(int userCoinBefore, int getCoin, int listIndexByPosition, float priceDollar);
  void SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                     float priceDollar, int iid);

  // --- Coins and boosters (events/item_events.cpp)
  void SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter, ItemEarnedBy rewardEarnedBy);
  void SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter, CoinCategory byWhere,
                                std::string_view specific_type, int iid);
  void SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                     int userCoinBefore, int userCoinAfter, std::span<const int> goalsLeft);
  void SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                  int remainMoveCount, std::span<const int> goalsLeft);
  void SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType, int givenMoveCount,
                                      int remainMoveCount, std::span<const int> goalsLeft);
  void SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem,
                                    int prevNumOfItem);
  void SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex);
  void SendAppEventPreBoosterPurchased(int gid, BoosterType boosterType);

  // --- Ads and promotion (events/ad_events.cpp)
  void SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy, int adCnt = 0);
  void SendAppEventAdCompleted(int beforeCoin, AdRewardType adRewardType, int rewardCount, AdAccessedBy adAccessedBy);
  void SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy);
  // `gameName` is the code of the promoted title.
  void SendAppEventVororuvCrossPromotionConversionRate(bool isClose, const std::string& accessBy,
                                                       const std::string& gameName);

  // --- Mini-games (events/mini_game_events.cpp)
  // The free spin stores its bonus as it starts, so the wheel hands in the bonus before it.
  void SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex iid, bool spinByCoin,
                                           DateTime lastBonus);
  void SendAppEventRandomBoxResult(int howManyBoxesOpened, ServerItemIndex iid, int rewardValue, bool allOpen);
  void SendAppEventHalloweenSlot(int userCoinBefore, int userCoinAfter, eHalloweenSlotAccessed access,
                                 ServerItemIndex rewardIndex, int count, eHalloweenSpinType spintype);
  void SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int retryCount, int spinIndex,
                                             const std::string& rewardType);

 private:
  template <class Enum>
  static std::string Label(Enum value) {
    return GetLogTypeString(NameOf(value));
  }

  void SendAppEvent(const AppEvent& event) const;
  void SendFunnelStep(std::string name, PurchaseTypeOfPopup popupType, int userCoinBefore, int listIndexByPosition,
                      float priceDollar, int seconds);
  void CheckCheater();

  // A player with an impossible stock of boosters would only spoil the figures.
  bool isCheater = false;
};

}  // namespace plosk
