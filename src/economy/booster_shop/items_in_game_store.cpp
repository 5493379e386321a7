/*
 * Builds the row for one bundle and carries out its purchase. The constructor draws count, mark,
 * discount and price from the shelf's entry, and the press reads the same entry, so the price
 * shown is the price charged. A purchase runs in a fixed order: coins first, then the boosters,
 * the record of the item id and the closing of the popup.
 */
#include "economy/booster_shop/items_in_game_store.hpp"

#include "ads/analytics/app_event_common_parameters.hpp"
#include "board/current_level_cache.hpp"
#include "economy/economy_widgets.hpp"
#include "economy/rewards/prizes.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "playerdata/words/item_earned_by.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

// Shelf and bundle are kept as references, so the shelf must outlive the row, as the constant
// table does. An index outside the four bundles throws.
ItemsInGameStore::ItemsInGameStore(const BoosterShelf& shelf, int listIndex)
    : shelf(shelf), buyingItemListIndex(listIndex), itemData(shelf.bundles.at(listIndex)) {
  constexpr std::array kMarks{"ui/star", "pieces/chip_red"};
  Node& well = theme::Well(node, {0, 0}, {500, 112});
  AddItemIcon(well, ServerDataTable::GetBoosterItemIndex(shelf.boosterType), {-184, 0}, 96);
  theme::Label(well, {.name = "Count",
                      .text = fmt::format("x{}", itemData.normal_cnt),
                      .at = {-88, 0},
                      .box = {92, 60},
                      .look = theme::Outlined(44)});
  // Marks count from 1: 1 is the star, 2 the red chip, and 0 draws nothing. A higher number in the
  // table would throw, so a new mark needs its picture in kMarks.
  if (itemData.mark > 0)
    theme::Pulse(AddImage(well, kMarks.at(itemData.mark - 1), {.name = "Mark", .at = {-238, 42}, .size = {50, 50}})
                     .node.SetRotation(15),
                 .12f);
  if (itemData.sale_rate > 0) {
    Node& tag = AddImage(well, "ui/badge", {.name = "Discount", .at = {8, 0}, .size = {80, 68}}).node.SetRotation(10);
    // On two lines where the language puts a space in it, to fill the small tag.
    std::string off = widgets::PercentOff(itemData.sale_rate);
    if (const size_t space = off.find(' '); space != std::string::npos) off[space] = '\n';
    theme::Label(tag, {.text = std::move(off), .box = {60, 56}, .look = theme::Plain(21, kWhite)});
  }
  theme::Button(well, {.name = "Buy",
                       .text = std::to_string(itemData.normal_price),
                       .icon = "ui/coin",
                       .at = {150, 0},
                       .size = {176, 80}})
      .OnClick(*this, &ItemsInGameStore::OnPressBuyItem);
}

void ItemsInGameStore::OnPressBuyItem() {
  // The pack number counts from 1: the hammer's second bundle reads as Pack 2 with 3 Items.
  const std::string label =
      fmt::format("{} Pack {} : {} Items", AppEventCommonParameters::GetBoosterName(shelf.boosterType),
                  buyingItemListIndex + 1, itemData.normal_cnt);
  // Opened before the coins are spent and held until the handler returns, so that the price and
  // the boosters fall into one batch.
  const Preferences::Batch priceAndBoostersTogether(Prefs());
  // When the coins are not spent, the handler leaves before anything is given, and this popup is
  // not closed from here.
  if (!SpendCoinsOrOpenShop({.price = itemData.normal_price,
                             .category = CoinCategory::InGameItem,
                             .gid = MapData::main->gid,
                             .label = label,
                             .iid = itemData.iid}))
    return;
  // This is the one call here that passes on how many boosters were bought, so it is more than
  // decoration.
  CPanelGameUI::Instance()->ThrowPurchasedBoosterItemEffect(shelf.throwEffect, shelf.boosterType, itemData.normal_cnt,
                                                            ItemEarnedBy::Purchased_with_Coins);
  CurrentLevelCache::CoinItemStack.push_back(itemData.iid);
  // The row must sit somewhere under a popup. The call is virtual, so the shop's own override runs
  // and puts the coin bar back too.
  node.GetInParents<Popup>()->OnEventClose();
}

}  // namespace plosk
