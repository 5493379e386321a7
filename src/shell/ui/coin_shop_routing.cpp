#include "ads/analytics/app_event_manager.hpp"
#include "economy/events/event_local_data.hpp"
#include "economy/offers/start_pack_data.hpp"
#include "economy/roulette/popup_season_spin_event.hpp"
#include "economy/store/iap_manager.hpp"
#include "engine/ui/button.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/irv_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

// Which shop or offer opens when the player asks for coins, or runs short of them.
namespace plosk {
namespace {

constexpr float kLongestStoreWait = 15;

// On top, or under a notice such as that of a failed purchase.
bool IsOpen(PopupType type) { return PopupManager::Instance().IsOpendPopupObject(type); }

Popup* OpenOnTop(PopupType type) {
  return PopupManager::Instance().Open(type, {.enableBackCloseButton = true, .enableOverlapPopup = true});
}

Popup* OpenOffer(PopupType type, Action afterwards) {
  auto* offer = dynamic_cast<SalePopup*>(OpenOnTop(type));
  if (offer) offer->ActionCloseEvent = std::move(afterwards);
  return offer;
}

// These two roulettes have packs of their own, which come before the starter pack.
PopupSeasonSpinEvent* RouletteWithPacksOnTop() {
  const PopupManager& popups = PopupManager::Instance();
  if (popups.CurrentPopupType() == PopupType::PopupSeansonSpinEventBlackFriday) return nullptr;
  return dynamic_cast<PopupSeasonSpinEvent*>(popups.CurrentPopup());
}

bool IsStarterPackOnSale() { return PlayerDataManager::Instance().GetData<StartPackData>()->IsOnSale(); }

bool IsStarterPackForAddButton() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  return SceneControlManager::Instance().CurrentSceneType == SceneType::Game && !player.IsPayUser() &&
         player.CurrentLevelNo >= ServerDataTable::Instance().StarterPackViewLevel && IsStarterPackOnSale();
}

}  // namespace

void UIManager::OnPopupShopCoin(Button& addButton) {
  if (IsOpen(PopupType::PopupShopCoin) || IsOpen(PopupType::PopupCoinDoubleShop)) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (!IRVManager::Instance().IsOnline()) {
    OpenOnTop(PopupType::PopupConnectionLost);
    return;
  }
  ButtonAddCoin = addButton;
  addButton.SetInteractable(false);

  const PopupSeasonSpinEvent* roulette = RouletteWithPacksOnTop();
  if (!IAPManager::Instance().IsStoreInitialized) {
    Start(waitStoreInit());
  } else if (!roulette && !IsOpen(PopupType::PopupStarterPack) && IsStarterPackForAddButton()) {
    openedByAddButton =
        OpenOffer(PopupType::PopupStarterPack, Bind(*this, &UIManager::StarterPackCloseEventAfterShopCoinButtonPress));
  } else if (roulette && roulette->OpenSeasonPack()) {
    openedByAddButton = PopupManager::Instance().CurrentPopup();
  } else {
    StarterPackCloseEventAfterShopCoinButtonPress();
  }
}

Routine UIManager::waitStoreInit() {
  isWaitingForStore = true;
  ShowLoading();
  co_await NextFrame();
  IAPManager& store = IAPManager::Instance();
  if (!store.Initializing && !store.IsStoreInitialized) store.Initialize();
  for (float waited = 0; store.Initializing && waited < kLongestStoreWait; waited += Time().delta) co_await NextFrame();
  HideLoading();
  isWaitingForStore = false;
  if (store.IsStoreInitialized) {
    StarterPackCloseEventAfterShopCoinButtonPress();
  } else {
    OpenOnTop(PopupType::PopupConnectionLost);
  }
}

void UIManager::OffPopupShopCoin() {
  if (Button* button = std::exchange(ButtonAddCoin, nullptr)) button->SetInteractable(true);
}

void UIManager::OpenCoinShop() {
  const bool doubled = PlayerDataManager::Instance().EnabledDoubleShopCoin;
  openedByAddButton = OpenOnTop(doubled ? PopupType::PopupCoinDoubleShop : PopupType::PopupShopCoin);
}

void UIManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  AppEventManager::m_TempBox.coinCategory = CoinCategory::Null;
  AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Popup;
  OpenCoinShop();
}

void PopupManager::OpenPopupShopCoin() {
  const PopupSeasonSpinEvent* roulette = RouletteWithPacksOnTop();
  if (!roulette && IsStarterPackOnSale()) {
    OpenOffer(PopupType::PopupStarterPack, Bind(*this, &PopupManager::StarterPackCloseEventAfterShopCoinButtonPress));
  } else if (!(roulette && roulette->OpenSeasonPack()) && !CheckSeasonEvent()) {
    StarterPackCloseEventAfterShopCoinButtonPress();
  }
}

bool PopupManager::CheckSeasonEvent() {
  for (const SlotEvent& event : kSlotEvents) {
    const UserLocalSlotTime& local = CommonUserLocalData::Current().Slot(event.key);
    if (!local.IsEventOn || !local.IsSpecialShop) continue;
    AppEventManager::m_TempBox.coinCategory = event.AppEventCoinCategory;
    OpenOffer(event.NameSpecialPopup, Bind(*this, &PopupManager::StarterPackCloseEventAfterShopCoinButtonPress));
    return true;
  }
  return false;
}

void PopupManager::StarterPackCloseEventAfterShopCoinButtonPress() {
  if (PlayerDataManager::Instance().EnabledDoubleShopCoin)
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
  UIManager::Instance().OpenCoinShop();
}

}  // namespace plosk
