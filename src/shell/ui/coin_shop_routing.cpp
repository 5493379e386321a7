/*
 * Leads a tap on the + button to a shop, an offer or the connection notice. OnPopupShopCoin checks
 * the connection and then the store, and waitStoreInit takes over if the store has yet to start.
 * The decisions come from `coinShopRouting`; while it is null, these functions do nothing.
 */
#include "shell/ui/coin_shop_routing.hpp"

#include "engine/ui/button.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

// The + button's side of the way to the shop; which shop or offer opens is the routing's to say.
namespace plosk {
namespace {

constexpr float kLongestStoreWait = 15;

// On top, or under a notice such as that of a failed purchase.
bool IsOpen(PopupType type) { return PopupManager::Instance().IsOpendPopupObject(type); }

Popup* OpenOnTop(PopupType type) {
  return PopupManager::Instance().Open(type, {.enableBackCloseButton = true, .enableOverlapPopup = true});
}

}  // namespace

void UIManager::OnPopupShopCoin(Button& addButton) {
  if (!coinShopRouting || IsOpen(PopupType::PopupShopCoin) || IsOpen(PopupType::PopupCoinDoubleShop)) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (!coinShopRouting->IsOnline()) {
    OpenOnTop(PopupType::PopupConnectionLost);
    return;
  }
  // Kept so that OffPopupShopCoin can enable this same button again.
  ButtonAddCoin = addButton;
  addButton.SetInteractable(false);

  if (!coinShopRouting->IsStoreReady()) {
    Start(waitStoreInit());
  } else if (const std::optional<Popup*> offer = coinShopRouting->OpenOfferBeforeShop(*this)) {
    // The optional tells whether an offer took the shop's place. The pointer inside may still be
    // null, and then too the shop is not opened here.
    openedByAddButton = *offer;
  } else {
    StarterPackCloseEventAfterShopCoinButtonPress();
  }
}

Routine UIManager::waitStoreInit() {
  isWaitingForStore = true;
  ShowLoading();
  co_await NextFrame();
  coinShopRouting->StartStore();
  // Ends when the store stops starting or after 15 seconds. Neither means success, so readiness is
  // asked separately below.
  for (float waited = 0; coinShopRouting->IsStoreStarting() && waited < kLongestStoreWait; waited += Time().delta)
    co_await NextFrame();
  HideLoading();
  isWaitingForStore = false;
  if (coinShopRouting->IsStoreReady()) {
    StarterPackCloseEventAfterShopCoinButtonPress();
  } else {
    OpenOnTop(PopupType::PopupConnectionLost);
  }
}

void UIManager::OffPopupShopCoin() {
  // Clears the pointer as it reads it, so a second call does nothing.
  if (Button* button = std::exchange(ButtonAddCoin, nullptr)) button->SetInteractable(true);
}

void UIManager::OpenCoinShop() {
  if (!coinShopRouting) return;
  const bool doubled = coinShopRouting->IsDoubleShopDue();
  openedByAddButton = OpenOnTop(doubled ? PopupType::PopupCoinDoubleShop : PopupType::PopupShopCoin);
}

// The request is noted before OpenCoinShop asks which of the two shops is due.
void UIManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  if (!coinShopRouting) return;
  coinShopRouting->NoteShopAskedFromBar();
  OpenCoinShop();
}

void PopupManager::OpenPopupShopCoin() {
  if (CoinShopRouting* routing = UIManager::coinShopRouting) routing->OpenPopupShopCoin();
}

// Without a routing the answer is false.
bool PopupManager::CheckSeasonEvent() {
  CoinShopRouting* routing = UIManager::coinShopRouting;
  return routing && routing->CheckSeasonEvent();
}

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  if (CoinShopRouting* routing = UIManager::coinShopRouting) routing->StarterPackCloseEventAfterShopCoinButtonPress();
}

}  // namespace plosk
