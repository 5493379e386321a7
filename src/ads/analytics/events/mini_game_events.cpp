/*
 * Reports the results of the daily spin, the random box, the Halloween slot and the seasonal event
 * spins. The senders translate rewards, access points and spin kinds into labels, and send one
 * event per call without changing any state. The Halloween slot uses a table that also gives each
 * reward a worth in coins, so that different prizes can be added up in one value.
 */
#include "ads/analytics/events/catalogue.hpp"

namespace plosk {

namespace {

struct SlotReward {
  ServerItemIndex item;
  const char* label;
  // Worth of a single piece; the sender multiplies it by the count.
  int worthInCoins;
};

constexpr SlotReward kSlotRewards[] = {
    {ServerItemIndex::Coin, "Coin", 1},
    {ServerItemIndex::BoosterHammer, "Hammer", 8},
    {ServerItemIndex::BoosterCandyPack, "Bomb", 29},
    {ServerItemIndex::BoosterShuffle, "Shuffle", 0},
    {ServerItemIndex::BoosterHBomb, "HBomb", 19},
    {ServerItemIndex::BoosterVBomb, "VBomb", 19},
    {ServerItemIndex::PreBoosterPlusMove, "BoosterMove3", 0},
    {ServerItemIndex::PreBoosterHBomb, "BoosterHVBomb", 3},
    {ServerItemIndex::PreBoosterSimpleBomb, "BoosterBomb", 3},
};

// An item without a row is labelled "ETC" and worth 0, so it is still reported but adds nothing to
// the sum.
SlotReward SlotRewardOf(ServerItemIndex item) {
  const auto* row = std::ranges::find(kSlotRewards, item, &SlotReward::item);
  return row != std::end(kSlotRewards) ? *row : SlotReward{item, "ETC", 0};
}

const char* AccessedBy(bool isAutomatic) { return isAutomatic ? "Automatic Popup" : "Icon in Lobby"; }

// ETC has to be split off first, because AccessedBy knows just two answers and would report it as
// the lobby icon.
const char* ToHalloweenAccess(eHalloweenSlotAccessed access) {
  return access == eHalloweenSlotAccessed::ETC ? "ETC" : AccessedBy(access == eHalloweenSlotAccessed::AUTOMATIC);
}

// Days with their fraction: 36 hours give 1.5. Callers cast to int where whole days are wanted,
// which cuts the fraction off.
double DaysSince(DateTime bonus) { return TotalDays(Clock().Now() - bonus); }

}  // namespace

void AppEventManager::SendAppEventDailySpinBonusCollected(bool isAutoPopup, int spinIndex, ServerItemIndex iid,
                                                          bool spinByCoin, DateTime lastBonus) {
  // Computed once, so that the value summed and the whole days below come from the same moment:
  // 1.9 days are summed as 1.9 and listed as 1.
  const double days = DaysSince(lastBonus);
  SendAppEvent(
      {.name = "DAILY_SPIN_COLLECTED",
       .valueToSum = days,
       .own = {{"DAYS_SINCE_LAST_BONUS_COLLECTED", static_cast<int>(days)},
               {"REWARD_INDEX", spinIndex},
               {"REWARD_TYPE", GetServerItemRewardType(iid, true)},
               {"ACCESSED_BY", AccessedBy(isAutoPopup)},
               {"SPIN_TYPE", spinByCoin ? "Coin" : "Free"}},
       .common = {PLAYER_COIN_BALANCE_BEFORE_EVENT, PLAYER_LEVEL_HIGHEST_PLAYABLE, DID_PLAYER_EVER_PAY,
                  PLAYER_DAYS_SINCE_INSTALL, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, SESSION_TIME_IN_SECONDS}});
}

// The summed value is 1 just when exactly two boxes were opened and 0 for any other number, so its
// average is the share of players' results that went on to the second box.
void AppEventManager::SendAppEventRandomBoxResult(int howManyBoxesOpened, ServerItemIndex iid, int rewardValue,
                                                  bool allOpen) {
  SendAppEvent(
      {.name = "RANDOMBOX_CONVERSION_M",
       .valueToSum = howManyBoxesOpened == 2 ? 1 : 0,
       .own = {{"HOW_MANY_BOXES_OPENED", howManyBoxesOpened},
               {"USED_ALL_OPEN", GetYesOrNo(allOpen)},
               {"REWARD_TYPE", GetServerItemRewardType(iid, true)},
               {"REWARD_TYPE_SPECIFIC", GetServerItemRewardTypeSpecific(iid, rewardValue)}},
       .common = {DID_PLAYER_EVER_PAY, PLATFORM, SESSION_TIME_IN_MINUTES, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}});
}

void AppEventManager::SendAppEventHalloweenSlot(int userCoinBefore, int userCoinAfter, eHalloweenSlotAccessed access,
                                                ServerItemIndex rewardIndex, int count, eHalloweenSpinType spintype) {
  const SlotReward reward = SlotRewardOf(rewardIndex);
  SendAppEvent(
      {.name = "HALLOWEEN_SLOT_COLLECTED",
       .valueToSum = count * reward.worthInCoins,
       .own = {{"ACCESSED_BY", ToHalloweenAccess(access)},
               {"DAYS_SINCE_LAST_BONUS_COLLECTED",
                static_cast<int>(DaysSince(PlayerDataManager::Instance().lastRecvDailyBonusDateTime))},
               {"PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore},
               {"PLAYER_COIN_BALANCE_AFTER_EVENT", userCoinAfter},
               {"REWARD_INDEX", ToInt(rewardIndex)},
               {"REWARD_TYPE", reward.label},
               {"SPIN_TYPE", Label(spintype)}},
       .common = {DID_PLAYER_EVER_PAY, PLAYER_DAYS_SINCE_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE,
                  SESSION_TIME_IN_MINUTES, SESSION_TIME_IN_SECONDS, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}});
}

// Reports a spin in a seasonal event. A retryCount of 0 is the free spin; any other count was paid
// with coins.
void AppEventManager::SendAppEventSeansonSpinEventCollected(const std::string& eventName, int gid, int retryCount,
                                                            int spinIndex, const std::string& rewardType) {
  // Looks at the balance at the time of the call, so it matters whether the caller has already
  // charged or credited coins. Exactly 50 coins count as enough.
  const bool isShortOfCoins = PlayerDataManager::Instance().Coin < 50;
  SendAppEvent({.name = "COMMONEVENT_SPIN_COLLECTED",
                .own = {{"COMMONEVENT_SPIN_COUNT", retryCount},
                        {"COMMONEVENT_SPIN_TYPE", isShortOfCoins ? "50 Coin Under Spin" : "50 Coin Up Spin"},
                        {"COMMONEVENT_ITEM_INDEX", spinIndex},
                        {"COMMONEVENT_NAME", eventName},
                        {"SPIN_TYPE", retryCount != 0 ? "Coin" : "Free"},
                        {"COMMONEVEBT_SPIN_REWARD_TYPE", rewardType}},
                .gid = gid,
                .level = {LEVEL_NUMBER},
                .common = {DID_PLAYER_EVER_PAY, PLATFORM, PLAYER_COIN_BALANCE_BEFORE_EVENT}});
}

}  // namespace plosk
