/*
 * Holds the coins and the booster stock, and is where rewards are paid out. RewardServerItem
 * splits a reward into coins, which end in IncreaseCoin, and boosters, which end in
 * UpdateBoosterData; both of these save at once. The analytics, if registered, are told of rewards
 * along the way. The remaining functions turn a booster type into its place among the buttons.
 */
#include "engine/services/preferences.hpp"
#include "playerdata/app_event_reporting.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/stored_count.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr std::string_view kCoinKey = "CCC";

// The number is the booster's position in BoosterType, so reordering that enum would hand stored
// counts to other boosters.
std::string BoosterKey(size_t index) { return fmt::format("Booster_{}", index); }

// Guards the index into BoosterCount; a type outside the stock must not reach the array.
bool IsStocked(BoosterType type) { return ToInt(type) >= 0 && type < BoosterType::Max; }

int PlaceOf(BoosterType type, std::span<const BoosterType> buttons) {
  const auto found = std::ranges::find(buttons, type);
  return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

}  // namespace

void PlayerDataManager::LoadWallet() {
  Coin = StoredCount(kCoinKey);
  // A booster with nothing stored yet starts with one piece.
  for (size_t i = 0; i < BoosterCount.size(); ++i) BoosterCount[i] = StoredCount(BoosterKey(i), 1);
}

// Amounts can come from the server, and must not wrap a fortune round into a debt.
void PlayerDataManager::IncreaseCoin(int incCoin) {
  // Spending comes through here too, with a negative amount: 100 coins and -30 leave 70.
  Coin = SaturatingSum(Coin, incCoin);
  Prefs().SetInt(kCoinKey, Coin);
  Prefs().Save();
}

int PlayerDataManager::GetBoosterCount(BoosterType boosterType) const {
  return IsStocked(boosterType) ? BoosterCount[ToInt(boosterType)] : 0;
}

void PlayerDataManager::SaveBoosterData() {
  for (size_t i = 0; i < BoosterCount.size(); ++i) Prefs().SetInt(BoosterKey(i), BoosterCount[i]);
  Prefs().Save();
}

void PlayerDataManager::UpdateBoosterData(BoosterType boosterType, int count) {
  if (!IsStocked(boosterType)) return LogError("there is no stock of booster {}", NameOf(boosterType));
  BoosterCount[ToInt(boosterType)] = std::max(count, 0);
  SaveBoosterData();
  // Emitted after the count is set and saved, so listeners read the new stock.
  onBoostersChanged.Emit();
}

void PlayerDataManager::IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy) {
  const int before = GetBoosterCount(boosterType);
  // Sent before the count changes, with the old stock passed along separately.
  if (appEventReporting) appEventReporting->SendAppEventInGameItemEarned(boosterType, earnedBy, incValue, before);
  // A negative amount can take the sum below zero, such as 3 and -5, and UpdateBoosterData then
  // stores 0.
  UpdateBoosterData(boosterType, SaturatingSum(before, incValue));
}

void PlayerDataManager::IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy) {
  const BoosterType type = ServerDataTable::GetBoosterTypeFromServerItemIndex(itemIndex);
  // An item that stands for no booster is dropped here without a message.
  if (type != BoosterType::NONE) IncreaseBoosterData(type, incValue, earnedBy);
}

bool PlayerDataManager::IsGrantable(ServerItemIndex itemIndex, int count) {
  const bool known = itemIndex == ServerItemIndex::Coin ||
                     ServerDataTable::GetBoosterTypeFromServerItemIndex(itemIndex) != BoosterType::NONE;
  // Stricter than RewardServerItem, which refuses negative counts but lets a count of 0 through.
  return known && count >= 1;
}

void PlayerDataManager::RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid,
                                         bool holdOnUpdateCoin) {
  if (count < 0)
    return LogError("a reward of {} x {} is refused : a reward takes nothing away", ToInt(itemIndex), count);
  if (itemIndex != ServerItemIndex::Coin) return IncreaseBoosterData(itemIndex, count, earnedBy);
  const int before = Coin;
  IncreaseCoin(count);
  // Written with each coin reward, so one without the hold also ends a hold left by an earlier
  // one.
  UIManager::Instance().holdOnUpdateCoin = holdOnUpdateCoin;
  if (appEventReporting) appEventReporting->SendAppEventCoinEarned(gid, before, count, Coin, earnedBy);
}

std::string PlayerDataManager::GetRewardCountValue(ServerItemIndex /*itemIndex*/, int count) {
  return fmt::format("x {}", count);
}

int PlayerDataManager::GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException) {
  // CandyPack gives 1. PrePlusMove has no button in the game panel and gives -1, or 0 and a log
  // entry when needException is set.
  const int place = PlaceOf(boosterType, enableBoosterIndexes);
  if (place >= 0 || !needException) return place;
  LogError("Exception : booster type is not exist. boosterType : {}", NameOf(boosterType));
  return 0;
}

int PlayerDataManager::GetPreBoosterIndex(BoosterType boosterType) {
  // An unknown type gives 0, the same as PrePlusMove, so callers cannot tell the two apart by the
  // result.
  return std::max(PlaceOf(boosterType, enablePreBoosterIndexes), 0);
}

}  // namespace plosk
