/*
 * Decides what opens when coins are asked for, trying offers before the plain coin shop.
 * OpenOfferBeforeShop reports whether an offer took the shop's place and leaves the shop to its
 * caller, while OpenPopupShopCoin works down from the starter pack or a season pack to a slot
 * event's offer and at last the shop itself. Offers opened through OpenOffer carry a close action
 * that leads on to the next step. None of this is reached through UIManager::coinShopRouting until
 * RegisterCoinShopRouting has run.
 */
#include "economy/shop/coin_shop_routing.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "economy/events/event_local_data.hpp"
#include "economy/roulette/popup_season_spin_event.hpp"
#include "economy/store/iap_manager.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/irv_manager.hpp"
#include "playerdata/start_pack_data.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/ui/coin_shop_routing.hpp"
#include "shell/ui/ui_manager.hpp"

// Which shop or offer opens when the player asks for coins, or runs short of them.
namespace plosk {
namespace {

Popup* OpenOffer(PopupType type, Action afterwards) {
  auto* offer = dynamic_cast<SalePopup*>(
      PopupManager::Instance().Open(type, {.enableBackCloseButton = true, .enableOverlapPopup = true}));
  // If the opened popup is not a SalePopup the cast gives null: `afterwards` is dropped and the
  // caller gets null.
  if (offer) offer->ActionCloseEvent = std::move(afterwards);
  return offer;
}

// These two roulettes have packs of their own, which come before the starter pack.
PopupSeasonSpinEvent* RouletteWithPacksOnTop() {
  const PopupManager& popups = PopupManager::Instance();
  // Black Friday has PeriodEvent::None as its packs, so its roulette counts as absent and does not
  // hold back the starter pack.
  if (popups.CurrentPopupType() == PopupType::PopupSeansonSpinEventBlackFriday) return nullptr;
  return dynamic_cast<PopupSeasonSpinEvent*>(popups.CurrentPopup());
}

bool IsStarterPackOnSale() { return PlayerDataManager::Instance().GetData<StartPackData>()->IsOnSale(); }

bool IsStarterPackForAddButton() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // Stricter than the sale check that OpenPopupShopCoin makes: the player must also be in the game
  // scene, have paid nothing, and have reached StarterPackViewLevel, that level included.
  return SceneControlManager::Instance().CurrentSceneType == SceneType::Game && !player.IsPayUser() &&
         player.CurrentLevelNo >= ServerDataTable::Instance().StarterPackViewLevel && IsStarterPackOnSale();
}

class EconomyCoinShopRouting final : public CoinShopRouting {
 public:
  bool IsOnline() const override { return IRVManager::Instance().IsOnline(); }
  bool IsStoreReady() const override { return IAPManager::Instance().IsStoreInitialized; }
  bool IsStoreStarting() const override { return IAPManager::Instance().Initializing; }

  void StartStore() override {
    IAPManager& store = IAPManager::Instance();
    // Does nothing while a start is under way or once it has succeeded, so repeated calls do not
    // initialize the store twice.
    if (!store.Initializing && !store.IsStoreInitialized) store.Initialize();
  }

  std::optional<Popup*> OpenOfferBeforeShop(UIManager& ui) override {
    PopupSeasonSpinEvent* roulette = RouletteWithPacksOnTop();
    // A roulette with packs rules out the starter pack even when its season has nothing left to
    // sell; the result is then nullopt.
    if (!roulette && !PopupManager::Instance().IsOpendPopupObject(PopupType::PopupStarterPack) &&
        IsStarterPackForAddButton())
      return OpenOffer(PopupType::PopupStarterPack,
                       Bind(ui, &UIManager::StarterPackCloseEventAfterShopCoinButtonPress));
    if (roulette && roulette->OpenSeasonPack()) return PopupManager::Instance().CurrentPopup();
    return std::nullopt;
  }

  void NoteShopAskedFromBar() override {
    AppEventManager::m_TempBox.coinCategory = CoinCategory::Null;
    AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Popup;
  }

  bool IsDoubleShopDue() const override { return PlayerDataManager::Instance().EnabledDoubleShopCoin; }

  void OpenPopupShopCoin() override {
    PopupSeasonSpinEvent* roulette = RouletteWithPacksOnTop();
    PopupManager& popups = PopupManager::Instance();
    // OpenSeasonPack and CheckSeasonEvent open popups as they answer, so the tests must stop at
    // the first success, or a second offer would open over the first.
    if (!roulette && IsStarterPackOnSale()) {
      OpenOffer(PopupType::PopupStarterPack,
                Bind(popups, &PopupManager::StarterPackCloseEventAfterShopCoinButtonPress));
    } else if (!(roulette && roulette->OpenSeasonPack()) && !CheckSeasonEvent()) {
      StarterPackCloseEventAfterShopCoinButtonPress();
    }
  }

  bool CheckSeasonEvent() override {
    for (const SlotEvent& event : kSlotEvents) {
      const UserLocalSlotTime& local = CommonUserLocalData::Current().Slot(event.key);
      // Both flags are needed. The first such event in kSlotEvents wins, so the table's order is
      // the order of preference.
      if (!local.IsEventOn || !local.IsSpecialShop) continue;
      AppEventManager::m_TempBox.coinCategory = event.AppEventCoinCategory;
      OpenOffer(event.NameSpecialPopup,
                Bind(PopupManager::Instance(), &PopupManager::StarterPackCloseEventAfterShopCoinButtonPress));
      return true;
    }
    return false;
  }

  void StarterPackCloseEventAfterShopCoinButtonPress() override {
    if (PlayerDataManager::Instance().EnabledDoubleShopCoin)
      AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
    UIManager::Instance().OpenCoinShop();
  }
};

}  // namespace

void RegisterCoinShopRouting() {
  // A function-local static lives until the program ends, so the stored pointer stays valid, and a
  // second call sets the same object again.
  static EconomyCoinShopRouting routing;
  UIManager::coinShopRouting = &routing;
}

}  // namespace plosk
