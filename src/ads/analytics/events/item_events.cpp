/*
 * Reports how coins and boosters are earned, bought and used. Small helpers build the parameter
 * groups that several events share, and the senders merge them into their own event before handing
 * it to SendAppEvent. Some senders also keep running totals in m_TempBox, which later events read,
 * so the order of sending and counting matters. Balances and stock come from the caller as they
 * were around the transaction and are not looked up here.
 */
#include "ads/analytics/events/catalogue.hpp"
#include "shell/popups/popup_manager.hpp"

namespace plosk {

namespace {

AppEventParameters Balance(int before, int after) {
  return {{"PLAYER_COIN_BALANCE_BEFORE_EVENT", before}, {"PLAYER_COIN_BALANCE_AFTER_EVENT", after}};
}

// Parameters common to paid and free item use, which keeps the two events comparable. The goals
// left are reduced to one sum: 4 and 6 left on two goals are reported as 10.
AppEventParameters ItemUse(BoosterType itemType, int stock, int movesGiven, int movesLeft,
                           std::span<const int> goalsLeft) {
  return {{"ITEM_TYPE", GetBoosterName(itemType)},
          {"NUMBER_OF_THIS_ITEM_IN_STOCK", stock},
          {"LEVEL_OBJECTIVE_LEFT", SumOf(goalsLeft)},
          {"NUMBER_OF_MOVES_GIVEN", movesGiven},
          {"NUMBER_OF_MOVES_LEFT", movesLeft}};
}

// Base of both prebooster events, which differ just in name and in how the booster label is found.
// It sets no valueToSum.
AppEvent PreBoosterEvent(std::string name, int gid, const std::string& booster) {
  return {
      .name = std::move(name),
      .own = {{"BOOSTER_TYPE", booster}},
      .gid = gid,
      .level = {LEVEL_NUMBER},
      .common = {PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL, DID_PLAYER_EVER_PAY, PLAYER_TOTAL_SPENT_IN_DOLLAR}};
}

// True for boosters other than the two move packs; used to count the items spent in a level
// without the moves bought.
bool IsNoMovePack(BoosterType type) { return type != BoosterType::Move5 && type != BoosterType::Move1; }

}  // namespace

void AppEventManager::SendAppEventCoinEarned(int gid, int userCoinBefore, int getCoin, int userCoinAfter,
                                             ItemEarnedBy rewardEarnedBy) {
  AppEvent event{.name = "COIN_EARNED_M",
                 .valueToSum = getCoin,
                 .own = {{"HOW_MANY_COINS", getCoin}, {"EARNED_BY", Label(rewardEarnedBy)}},
                 .gid = gid,
                 .level = {IS_THIS_LEVEL_EVER_CLEARED},
                 .common = {PLAYER_LIFE_REMAINS, PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT,
                            PLAYER_DAYS_SINCE_INSTALL, PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_LEVEL_HIGHEST_PLAYABLE}};
  // Both balances are the caller's. The after value is not recomputed from the amount, so the
  // caller has to pass figures that agree.
  SendAppEvent(event.With(Balance(userCoinBefore, userCoinAfter)));
}

void AppEventManager::SendAppEventCoinConsumed(int usedCoin, int gid, int userCoinBefore, int userCoinAfter,
                                               CoinCategory byWhere, std::string_view specific_type, int iid) {
  // Running total of coins spent, raised before the event goes out, so it already includes this
  // amount while the event is being built.
  m_TempBox.TotalSpentCoin += usedCoin;
  AppEvent event{.name = "COIN_CONSUMED_M",
                 .valueToSum = usedCoin,
                 .own = {{"CATEGORY", GetCoinCategroyString(byWhere)},
                         {"SPECIFIC_TYPE", fmt::format("{} ({})", specific_type, iid)},
                         {"HOW_MANY_COINS", usedCoin}},
                 .gid = gid,
                 .level = {LEVEL_NUMBER, LEVEL_PLAY_TYPE, IS_THIS_LEVEL_EVER_CLEARED},
                 .common = {TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLAYER_TOTAL_SPENT_IN_DOLLAR,
                            PLAYER_TOTAL_PURCHASE_COUNT, PLAYER_LIFE_REMAINS, WHERE, SESSION_TIME_IN_SECONDS,
                            SESSION_COUNT_PLAY, SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL}};
  SendAppEvent(event.With(Balance(userCoinBefore, userCoinAfter)));
}

// Describes a purchase of extra moves. The popup on screen and the flags in m_TempBox are read at
// the time of the call, so it has to be made while the popup through which the player bought is
// still the current one.
void AppEventManager::SendAppEventMovePackPurchased(BoosterType type, int gid, int movePackPriceCoin, int continueCount,
                                                    int userCoinBefore, int userCoinAfter,
                                                    std::span<const int> goalsLeft) {
  // The kind of game over popup tells whether just one goal item was left; it feeds both the
  // screen label and the popup type below.
  const bool isJustOne = PopupManager::Instance().CurrentPopupType() == PopupType::PopupGameOver;
  const char* gameOverScreen = isJustOne ? "Game Over Screen - Only 1 left" : "Game Over Screen - Normal";
  // Counts entries, not kinds: a hammer used twice and one Move5 give 2, as the move pack is
  // skipped.
  const int spentItems = static_cast<int>(std::ranges::count_if(m_TempBox.listUsedBoosterOrder, IsNoMovePack));
  AppEvent event{.name = "MOVE_PACK_PURCHASED_M",
                 .valueToSum = movePackPriceCoin,
                 .own = {{"SPECIFIC_TYPE",
                          fmt::format("{} Moves for {} Coins", type == BoosterType::Move1 ? 1 : 5, movePackPriceCoin)},
                         {"PRICE_IN_COINS", movePackPriceCoin},
                         {"PURCHASE_COUNT_INCLUDING_THIS", continueCount + 1},
                         {"LEVEL_OBJECTIVE_LEFT", SumOf(goalsLeft)},
                         {"COUNT_ALREADY_SPENT_INGAME_ITEM", spentItems},
                         {"THROUGH_WHERE", m_TempBox.isPurchaseInGameOver ? gameOverScreen : "Ingame Icon"},
                         {"MOVE_PACK_PURCHASED_POPUP_TYPE", isJustOne ? "Just One" : "More than one"}},
                 .gid = gid,
                 .level = {LEVEL_NUMBER, LEVEL_GAME_MODE, LEVEL_PLAY_TYPE},
                 .common = {TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL,
                            PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT, PLAYER_LEVEL_HIGHEST_PLAYABLE}};
  SendAppEvent(event.With(Balance(userCoinBefore, userCoinAfter)));
}

// Reports a paid item together with what was used before it in the level.
void AppEventManager::SendAppEventInGameItemUsed(int gid, int price, int prevNumOfItem, BoosterType itemType,
                                                 int givenMoveCount, int remainMoveCount,
                                                 std::span<const int> goalsLeft) {
  AppEvent event{.name = "ITEM_INGAME_USED_M",
                 .valueToSum = price,
                 .own = {{"ITEM_PRICE_IN_COIN", price},
                         {"NUMBER_OF_ITEMS_ALREADY_USED", m_TempBox.NumOfItemsAlreadyUsedInLevel},
                         {"ITEM_TYPE_USED_RIGHT_BEFORE", std::string(NameOf(m_TempBox.itemTypeUsedRightBefore))}},
                 .gid = gid,
                 .level = {LEVEL_NUMBER, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE},
                 .common = {DYNAMIC_BALANCING, PLAYER_LIFE_REMAINS, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}};
  SendAppEvent(event.With(ItemUse(itemType, prevNumOfItem, givenMoveCount, remainMoveCount, goalsLeft)));
  // The counters move on after sending, because the event describes the state before this use. In
  // a level where nothing was used yet, the first item reports 0 already used and the second
  // reports 1 with the first one's type. Updating earlier would make an item name itself as its
  // own predecessor.
  ++m_TempBox.TotalSpendInGameItemsCount;
  ++m_TempBox.NumOfItemsAlreadyUsedInLevel;
  m_TempBox.itemTypeUsedRightBefore = itemType;
}

// Carries the same item parameters as the paid use but leaves the usage counters and the last used
// type untouched, so free items do not show up in the next paid item's history.
void AppEventManager::SendAppEventFreeInGameItemUsed(int gid, int prevNumOfItem, BoosterType itemType,
                                                     int givenMoveCount, int remainMoveCount,
                                                     std::span<const int> goalsLeft) {
  SendAppEvent({.name = "FREE_INGAME_ITEM_USED_M",
                .own = ItemUse(itemType, prevNumOfItem, givenMoveCount, remainMoveCount, goalsLeft),
                .gid = gid,
                .level = {LEVEL_NUMBER, LEVEL_PLAY_TYPE, LEVEL_GAME_MODE},
                .common = {PLAYER_LIFE_REMAINS}});
}

// Takes no gid, so the event has no level parameters. The stock is the number held before the new
// items were added.
void AppEventManager::SendAppEventInGameItemEarned(BoosterType itemType, ItemEarnedBy earnedBy, int NumOfEarnedItem,
                                                   int prevNumOfItem) {
  SendAppEvent(
      {.name = "INGAME_ITEM_EARNED_M",
       .valueToSum = NumOfEarnedItem,
       .own = {{"ITEM_TYPE", GetBoosterName(itemType)},
               {"HOW_MANY_ITEMS", NumOfEarnedItem},
               {"EARNED_BY", Label(earnedBy)},
               {"NUMBER_OF_THIS_ITEM_IN_STOCK", prevNumOfItem}},
       .common = {PLAYER_DAYS_SINCE_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE, TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY}});
}

void AppEventManager::SendAppEventPreBoosterUsed(int gid, int boosterTypeIndex) {
  constexpr std::array kLabels{"+3 MOVE", "2*2 block +2", "3*3 block +2"};
  // The cast turns a negative index into a very large number, so the single comparison below
  // rejects both ends: index 1 gives "2*2 block +2", while -1 and 3 give an empty label.
  const auto index = static_cast<size_t>(boosterTypeIndex);
  SendAppEvent(PreBoosterEvent("PREBOOSTER_USED", gid, index < kLabels.size() ? kLabels[index] : ""));
}

void AppEventManager::SendAppEventPreBoosterPurchased(int gid, BoosterType boosterType) {
  SendAppEvent(PreBoosterEvent("PREBOOSTER_PURCHASED", gid, GetBoosterName(boosterType)));
}

}  // namespace plosk
