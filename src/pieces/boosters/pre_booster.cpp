#include "pieces/boosters/pre_booster.hpp"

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
  ShowPrice(PriceCoin);
}

void PreBooster::Refresh() {
  if (PlayerDataManager::Instance().markPreBooster[preBoosterIndex] && Stock() > 0) return MarkBooster(true);
  ShowMarked(false);
}

void PreBooster::UseBooster(bool) {
  if (Stock() == 0 && !Buy()) return;
  if (!onSelect) SoundSFX::Play(SFXIndex::GameItemButtonClickCandyBomb);
  MarkBooster(!onSelect);
}

bool PreBooster::Buy() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coin < PriceCoin) {
    // TODO(ads): coin category PreBooster, access point Coin_Store_Automatic_Popup.
    PopupManager::Instance().OpenPopupShopCoin();
    return false;
  }
  const Preferences::Batch together(Prefs());
  player.DecreaseCoin(PriceCoin);
  player.UpdateBoosterData(boosterType, 1);
  // TODO(ads): SendAppEventPreBoosterPurchased, then SendAppEventCoinConsumed.
  return true;
}

void PreBooster::MarkBooster(bool marked) {
  PlayerDataManager& player = PlayerDataManager::Instance();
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
