/*
 * Draws weighted prizes, grants them while hiding their coins from the counter, draws their icons
 * and takes coins for purchases. The player's balance changes at once; only the amount shown lags
 * behind, through a count shared with the UI manager.
 */
#include "economy/rewards/prizes.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "engine/core/random.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

// Walks the table, taking each weight off the roll until it fits. With weights 50, 30 and 20, a
// roll of 65 leaves 15 after the first and stops at index 1. The roll must stay below the total,
// so the table needs at least one positive weight.
int DrawPrize(std::span<const WeightedPrize> table) {
  int total = 0;
  for (const WeightedPrize& prize : table) total += prize.weight;
  int index = 0;
  for (int roll = Random().Range(0, total); roll >= table[index].weight; ++index) roll -= table[index].weight;
  return index;
}

void SecretPrize::Grant(RewardItemData prize, ItemEarnedBy earnedBy, int gid) {
  PlayerDataManager::Instance().RewardServerItem(prize.item_index, prize.value, earnedBy, gid);
  if (prize.item_index != ServerItemIndex::Coin) return;
  // Several grants add up, and one Unveil shows them all.
  hiddenCoins += prize.value;
  UIManager::Instance().coinsNotShownYet += prize.value;
}

void SecretPrize::Unveil(bool holdForFlight) {
  UIManager* ui = UIManager::Existing();
  if (!ui || hiddenCoins == 0) return;
  // Zeroing the count makes later calls harmless, including the one from the destructor.
  ui->coinsNotShownYet -= std::exchange(hiddenCoins, 0);
  if (holdForFlight) ui->holdOnUpdateCoin = true;
}

Node& AddItemIcon(Node& parent, ServerItemIndex item, Vec2 at, float size) {
  Node& icon = parent.AddChild("Item", at).SetSize(Vec2(size));
  icon.Add<Image>().SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(item));
  return icon;
}

Node& AddPrize(Node& parent, RewardItemData prize, Vec2 at, float size) {
  Node& icon = AddItemIcon(parent, prize.item_index, at, size);
  // A child of the icon, so the count moves and scales with it.
  theme::Label(icon, {.name = "Count",
                      .text = PlayerDataManager::GetRewardCountValue(prize.item_index, prize.value),
                      .at = {0, -.6f * size},
                      .look = theme::Outlined(size * .34f)});
  return icon;
}

bool SpendCoinsOrOpenShop(const CoinExpense& expense) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Read before the coins are taken, since analytics reports the balance on both sides of the
  // purchase.
  const int before = player.Coin;
  if (before < expense.price) {
    AppEventManager::m_TempBox.coinCategory = expense.category;
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    PopupManager::Instance().OpenPopupShopCoin();
    return false;
  }
  player.DecreaseCoin(expense.price);
  AppEventManager::Instance().SendAppEventCoinConsumed(expense.price, expense.gid, before, player.Coin,
                                                       expense.category, expense.label, expense.iid);
  return true;
}

}  // namespace plosk
