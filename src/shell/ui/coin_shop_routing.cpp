#include "engine/ui/button.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

// Which shop or offer opens when the player asks for coins, or runs short of them.
// TODO(economy): all of the routing but the + button's own state: offline, the store wait, packs, events, analytics.
namespace plosk {

void UIManager::OnPopupShopCoin(Button& addButton) {
  using enum PopupType;
  const PopupType top = PopupManager::Instance().CurrentPopupType();
  if (top == PopupShopCoin || top == PopupCoinDoubleShop || top == PopupCoinShop2) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  ButtonAddCoin = addButton;
  addButton.SetInteractable(false);
  OpenCoinShop();
}

void UIManager::OffPopupShopCoin() {
  if (Button* button = std::exchange(ButtonAddCoin, nullptr)) button->SetInteractable(true);
}

void UIManager::OpenCoinShop() {
  openedByAddButton = PopupManager::Instance().Open(PopupType::PopupShopCoin, {.enableBackCloseButton = true});
}

void UIManager::StarterPackCloseEventAfterShopCoinButtonPress() { OpenCoinShop(); }

void PopupManager::OpenPopupShopCoin() {
  if (!CheckSeasonEvent()) StarterPackCloseEventAfterShopCoinButtonPress();
}

bool PopupManager::CheckSeasonEvent() { return false; }

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress() { UIManager::Instance().OpenCoinShop(); }

}  // namespace plosk
