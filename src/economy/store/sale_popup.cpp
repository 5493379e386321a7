/*
 * Keeps the coin bar in step with the popup on top, and follows a sale popup from its opening to
 * its close. A popup on top places the bar every frame; on closing, RestoreCoinBar decides afresh
 * from what is then current. purchaseReachedStep ties the buying to the conversion report, which
 * is sent on delivery or else on closing.
 */
#include "economy/store/sale_popup.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

// Only popups that put the bar away again when they close belong here.
bool NeedsCoinBar(const Popup* popup) {
  using enum PopupType;
  constexpr std::array kSpendCoins{PopupInGameItemStore, PopupGameOver, PopupGameOverCollectInfo,
                                   PopupBonusLevelClearReward};
  return popup && (dynamic_cast<const CoinBarPopup*>(popup) || std::ranges::count(kSpendCoins, popup->m_PopupType) > 0);
}

}  // namespace

bool CoinBarPopup::IsOnTop() const { return PopupManager::Instance().CurrentPopup() == this; }

void CoinBarPopup::OnUpdate() {
  if (IsOnTop()) UIManager::Instance().SetCoinCurrencyMenuLayer(true);
}

void CoinBarPopup::OnEventClose() {
  // The base closes first, and RestoreCoinBar then judges by whatever popup is current after that.
  Popup::OnEventClose();
  RestoreCoinBar();
}

void RestoreCoinBar() {
  UIManager& ui = UIManager::Instance();
  const bool needed = NeedsCoinBar(PopupManager::Instance().CurrentPopup());
  // In the game scene an unneeded bar is hidden; in other scenes it is only lowered.
  if (!needed && SceneControlManager::Instance().CurrentSceneType == SceneType::Game) {
    ui.HideCoinCurrentMenuLayer();
  } else {
    ui.SetCoinCurrencyMenuLayer(needed);
  }
}

// Over a level the bar hangs below the panel, so that the moves stay in sight, and the card comes down below it.
void SalePopup::OnUpdate() {
  if (IsOnTop()) UIManager::Instance().SetCoinBarOverPopupsBelowPanel();
}

void SalePopup::OnPopupStart() {
  if (Node* card = node.Find("Card")) UIManager::Instance().FitBelowCoinBar(*card);
  Popup::OnPopupStart();
  AppEventManager::Instance().SendAppEventPurchaseFunnelPopupShown(order.popupType);
}

void SalePopup::OnPressButtonBuy() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  // The balance is taken at the press, so the report gives the coins held before the goods
  // arrived. The step must be set before OnPurchaseSuccess, which closes the popup by default;
  // otherwise OnEventClose would send a second report.
  const auto delivered = [this, before = PlayerDataManager::Instance().Coin] {
    purchaseReachedStep = PurchaseReachedStep::Purchased;
    SendConversion(before);
    OnPurchaseSuccess();
  };
  order.Place(Bind(*this, delivered),
              Bind(*this, [this] { purchaseReachedStep = PurchaseReachedStep::ClickedPurchaseButton; }));
}

void SalePopup::OnEventClose() {
  CoinBarPopup::OnEventClose();
  if (purchaseReachedStep != PurchaseReachedStep::Purchased) SendConversion(PlayerDataManager::Instance().Coin);
  // Emptied before the call, so a second close finds nothing to call.
  Invoke(std::exchange(ActionCloseEvent, {}));
}

void SalePopup::SendConversion(int coins) const {
  AppEventManager::Instance().SendAppEventPurchaseFunnelConversionRate(
      order.popupType, purchaseReachedStep, coins, order.position, order.goods.priceDollar,
      static_cast<int>(TotalSeconds(Clock().Now() - PopupOpenDateTime)));
}

}  // namespace plosk
