/*
 * Lets the player switch a booster on or off for the coming level. A press buys one first if the
 * stock is empty, then MarkBooster records the choice in PlayerDataManager and ShowMarked brings
 * the button in line. Refresh restores the recorded choice at start.
 */
#include "pieces/boosters/pre_booster.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "board/records/map_data.hpp"
#include "engine/drawing/image.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {

PreBooster::PreBooster(BoosterType type)
    : Booster(type),
      preBoosterIndex(PlayerDataManager::GetPreBoosterIndex(type)),
      check(
          AddImage(node, "ui/button_green", {.name = "Check", .at = buttonNumberObj.LocalPosition(), .size = {44, 46}})
              .node) {
  AddImage(check, "ui/icon_check", {.at = {0, 2}, .size = {30, 30}});
  ShowPrice(std::to_string(PriceCoin));
}

void PreBooster::Refresh() {
  if (PlayerDataManager::Instance().markPreBooster[preBoosterIndex] && Stock() > 0) return MarkBooster(true);
  // Only the look goes off here. A recorded choice without stock stays recorded, and shows again
  // once there is stock.
  ShowMarked(false);
}

void PreBooster::UseBooster(bool) {
  // A failed purchase leaves the switch alone. After a successful one the press goes on, so a
  // switch that was off is bought and turned on at once.
  if (Stock() == 0 && !Buy()) return;
  if (!onSelect) SoundSFX::Play(SFXIndex::GameItemButtonClickCandyBomb);
  MarkBooster(!onSelect);
}

bool PreBooster::Buy() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coin < PriceCoin) {
    AppEventManager::m_TempBox.coinCategory = CoinCategory::PreBooster;
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    PopupManager::Instance().OpenPopupShopCoin();
    return false;
  }
  const Preferences::Batch together(Prefs());
  player.DecreaseCoin(PriceCoin);
  // This sets the stock to 1 rather than adding 1, which is right only because UseBooster calls
  // Buy at a stock of 0.
  player.UpdateBoosterData(boosterType, 1);
  constexpr std::array kPackNames{"Plus Move", "4*1 Booster Pack", "3X3 Booster Pack"};
  AppEventManager& events = AppEventManager::Instance();
  events.SendAppEventPreBoosterPurchased(MapData::main ? MapData::main->gid : -1, boosterType);
  // The coins are already spent, so the price is added back for the balance before: from 10 coins,
  // it reports 10 and 7.
  events.SendAppEventCoinConsumed(PriceCoin, -1, player.Coin + PriceCoin, player.Coin, CoinCategory::PreBooster,
                                  kPackNames[preBoosterIndex], 0);
  return true;
}

void PreBooster::MarkBooster(bool marked) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Both arrays take the same value, so switching off also withdraws the order for the coming
  // level.
  player.markPreBooster[preBoosterIndex] = player.runPreBooster[preBoosterIndex] = marked;
  ShowMarked(marked);
}

void PreBooster::ShowMarked(bool marked) {
  onSelect = marked;
  selectEffect.SetActive(marked);
  check.SetActive(marked);
  UpdateTextBoosterCount();
}

}  // namespace plosk
