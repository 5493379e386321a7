/*
 * Handles the coin shop's purchases and the coins it gives for watching an ad. A press on a coin
 * row fills `order`, and OnPurchaseSuccess reads that same order to find the row from which the
 * coins fly. The ad buttons pay out in a callback, then remove their row and restack the list.
 */
#include "economy/shop/popup_shop_coin.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "board/current_level_cache.hpp"
#include "economy/rewards/popup_reward_items.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr std::string_view kLastFreeCoinKey = "LastDailyFreeCoin";
// Sets both the amount credited and the amount announced, but the label in AddAdCoinRow is a
// literal "2" that must change with it.
constexpr int kAdCoins = 2;

void GrantAdCoins(AdAccessedBy access, ItemEarnedBy earnedBy) {
  AppEventManager::Instance().SendAppEventAdCompleteSimple(access);
  PlayerDataManager::Instance().RewardServerItem(ServerItemIndex::Coin, kAdCoins, earnedBy, -1, true);
  PopupRewardItems::OpenOnTop().SetData(ServerItemIndex::Coin, kAdCoins, false);
}

}  // namespace

PopupShopCoin::PopupShopCoin(CoinShopType type) : coinShopType(type) {
  order.popupType = Order::For(StoreProductType::Coin1, type).popupType;
  BuildView();
}

bool PopupShopCoin::IsDailyFreeCoinDue() {
  const auto lastTaken = DateTime::Parse(Prefs().GetString(kLastFreeCoinKey));
  // Compares calendar dates, not elapsed hours: coins taken at 23:50 are due again at 00:10. A
  // stored text that does not parse counts as not taken yet.
  return !lastTaken || lastTaken->Date() < Clock().Now().Date();
}

void PopupShopCoin::OnPopupStart() {
  IsCloseEvent = true;
  CurrentLevelCache::HadShopOpened = true;
  SalePopup::OnPopupStart();
  if (!ObjDailyFreeCoin) return;
  UIManager::Instance().HasEnteredFreeCoinShop = true;
  UIManager::Instance().HideDailyFreeCoinTag();
}

void PopupShopCoin::OnEventClose() {
  LogInfo("OnEventClose");
  // A purchase may have set this hold; clearing it here keeps the coin bar from staying held after
  // the shop has closed.
  UIManager::Instance().holdOnUpdateCoin = false;
  SalePopup::OnEventClose();
}

void PopupShopCoin::OnPressPurchaseButton(int position) {
  LogInfo("On Press Coin Purchase Button / orderIndex / {}", position);
  order = Order::For(StoreProductType::Coin1 + position, coinShopType);
  OnPressButtonBuy();
}

void PopupShopCoin::OnPurchaseSuccess() {
  UIManager& ui = UIManager::Instance();
  Action afterFlight;
  if (PlayerDataManager::Instance().EnabledDoubleShopCoin)
    afterFlight = Bind(*this, &PopupShopCoin::OpenDoubleShopCoinAfterPurchased);
  ui.holdOnUpdateCoin = order.goods.coinValue != 0;
  // order.position counts from 1 and listItem from 0, so position 1 is the first coin row.
  // `afterFlight` stays empty unless the double shop is enabled.
  ui.ShowGetCoinEffect(*listItem.at(order.position - 1), {-208, 0}, afterFlight, order.goods.coinValue);
}

void PopupShopCoin::OpenDoubleShopCoinAfterPurchased() {
  OnEventClose();
  AppEventManager::m_TempBox.adAccessedBy = AdAccessedBy::Coin_Store_Automatic_Popup;
  PopupManager::Instance().Open(PopupType::PopupCoinDoubleShop,
                                {.enableBackCloseButton = true, .enableOverlapPopup = true});
}

void PopupShopCoin::OnPressDailyFreeCoin() {
  AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, [this](bool rewarded) {
    // The row is tested again because the ad ends later than the press; without a row there is
    // nothing to grant.
    if (!rewarded || !ObjDailyFreeCoin) return;
    // The day is stored before the coins are granted, so IsDailyFreeCoinDue is already false when
    // the reward popup opens.
    Prefs().SetString(kLastFreeCoinKey, Clock().Now().ToString());
    GrantAdCoins(AdAccessedBy::DailyFreeCoin, ItemEarnedBy::Free_Coin);
    ObjDailyFreeCoin->Destroy();
    StackRows();
  }));
}

void PopupShopCoin::OnRewardADButtonEvent() {
  AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, [this](bool rewarded) {
    if (!rewarded || !objAdCoin) return;
    GrantAdCoins(AdAccessedBy::Coin_Store_Popup, ItemEarnedBy::AD_Watching_Reward);
    objAdCoin->Destroy();
    StackRows();
  }));
}

}  // namespace plosk
