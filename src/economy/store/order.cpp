/*
 * Carries a purchase from a catalogue product to the goods in the player's hands. Order::For
 * gathers the terms, Place hands the store two handlers that hold copies of the order, and the
 * success handler calls Deliver. Deliver grants, marks, reports and counts, in that order, since
 * the report needs the coin balance from both sides of the grant. The product groups are ranges of
 * StoreProductType, so the order of that enum's values is part of the logic.
 */
#include "economy/store/order.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "ads/attribution/adjust_log_event.hpp"
#include "board/records/map_data.hpp"
#include "economy/offers/period_event_data.hpp"
#include "economy/store/iap_manager.hpp"
#include "playerdata/offer_data.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/start_pack_data.hpp"
#include "playerdata/stored_count.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

using enum StoreProductType;

// A value placed before Coin5 in the enum would count as a coin row and be looked up in the coin
// table.
bool IsCoinRow(StoreProductType product) { return product <= Coin5; }
bool IsBundle(StoreProductType product) { return product >= CoinPackage_1 && product <= StepPackage_5; }
// Sold from a row of a list rather than from a popup of its own.
bool IsPackageRow(StoreProductType product) { return IsBundle(product) || product == Adfree_os; }

std::optional<BoosterPackType> BoosterPackOf(StoreProductType product) {
  using enum BoosterPackType;
  // The season is read when the order is made and kept in it, so a purchase that ends after the
  // event still marks the pack that was on sale. Outside the Valentine event both seasonal
  // products stand for the Christmas packs.
  const bool valentine = PeriodEventData::GetCurrentPeriodEvent() == PeriodEvent::Valentine;
  switch (product) {
    case BoosterPackBomb: return CandyPack;
    case BoosterPackHammer: return Hammer;
    case BoosterPackHBomb: return HBomb;
    case BoosterPackVBomb: return VBomb;
    case BoosterSeasonalEventPack1: return valentine ? ValentinePack_1 : ChristmasPack_1;
    case BoosterSeasonalEventPack2: return valentine ? ValentinePack_2 : ChristmasPack_2;
    default: return {};
  }
}

// The product's number is its index in the rows on sale: number 2 takes rows[2] and gets position
// 3. Past the last row nothing is filled in and position stays 0, which HasGoods reads as nothing
// to sell.
void FillFromCoinTable(Order& order) {
  const auto rows = CoinRowsOnSale();
  const int place = ToInt(order.product);
  if (place >= std::ssize(rows)) return;
  order.position = place + 1;
  order.rowId = rows[place].lid;
  order.goods = {.coinValue = rows[place].coin, .priceDollar = static_cast<float>(rows[place].price)};
  if (order.shop != CoinShopType::DoubleCoin) return;
  // 500 coins become 1000 here, while the price stays that of the row.
  order.goods.coinValue = SaturatingSum(order.goods.coinValue, order.goods.coinValue);
  order.productType = CoinPurchasedProductType::Double_Coin_Pack;
}

int LevelBeingPlayed() {
  return SceneControlManager::Instance().CurrentSceneType == SceneType::Game && MapData::main ? MapData::main->gid : -1;
}

void GrantGoods(const Order& order) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const bool isPack = !IsCoinRow(order.product) && !IsPackageRow(order.product);
  const auto source = isPack ? ItemEarnedBy::Package_Product : ItemEarnedBy::Purchased_with_Coins;
  // A pack's coins go out as a reward item with its source, while coin rows and package rows add
  // theirs to the balance directly.
  if (isPack) {
    player.RewardServerItem(ServerItemIndex::Coin, order.goods.coinValue, source);
  } else {
    player.IncreaseCoin(order.goods.coinValue);
  }
  for (const auto& [item, count] : order.goods.listRewardItemDatas) player.RewardServerItem(item, count, source);
  if (order.product == Adfree_os || order.product == SpecialOffer_1) {
    AdNetworkManager::Instance().SetNoAds();
    AdNetworkManager::Instance().DestoryBanner();
  }
}

void MarkBought(const Order& order) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (order.boosterPack) player.SetBuyBoosterPack(*order.boosterPack);
  if (IsPackageRow(order.product)) player.IncStepPackageIndex();
  if (order.product == StarterPack) player.GetData<StartPackData>()->Clear();
  if (order.product >= SpecialOffer_1 && order.product <= SpecialOffer_3) {
    player.offerData->SetBuyOffer(true);
    player.offerData->SaveOfferData();
  }
}

// A first purchase earns the double shop, and any purchase there uses it up.
void CountPurchase(const Order& order) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.CountPurchase();
  // PayCount is read after the count, so 1 means that this purchase is the first. Made in a shop
  // that is neither the regular nor the double one, it returns below and leaves the flag alone.
  const bool earns = player.PayCount == 1 && order.shop == CoinShopType::Regular;
  if (!earns && order.shop != CoinShopType::DoubleCoin) return;
  player.EnabledDoubleShopCoin = earns;
  UIManager::Instance().ShowDoubleShopCoinAlarm(earns);
}

void ReportFailure(const Order& order, PurchaseFailureReason reason) {
  if (reason != PurchaseFailureReason::UserCancelled) {
    PopupManager::Instance().Open(PopupType::PopupInAppPurchaseFailed,
                                  {.enableBackCloseButton = true, .enableOverlapPopup = true});
  } else if (!IsPackageRow(order.product)) {
    AppEventManager::Instance().SendAppEventPurchaseFunnelCanceled(
        order.popupType, order.rowId, order.goods.priceDollar, AppEventManager::m_TempBox.SecondsSinceFunnelStep());
  }
}

}  // namespace

Order Order::For(StoreProductType product, CoinShopType shop) {
  const CatalogueEntry& entry = EntryOf(product);
  // The values go in by position, so they must follow the order of Order's fields.
  Order order{product, entry.goods, shop, BoosterPackOf(product), entry.popupType, entry.productType};
  if (shop == CoinShopType::DoubleCoin) order.popupType = PurchaseTypeOfPopup::Double_Coin_Store;
  if (IsCoinRow(product)) FillFromCoinTable(order);
  if (product >= Halloween_package_1) {
    // Everything after Halloween_package_2 gets the Saint Patrick labels, and so would a product
    // added at the end of the enum.
    const bool halloween = product <= Halloween_package_2;
    order.earnedBy = halloween ? ItemEarnedBy::HalloweenEventPack : ItemEarnedBy::SaintPatickEventPack;
    order.where = halloween ? CoinCategory::Halloween_Slot : CoinCategory::SaintPatrick_Slot;
  }
  return order;
}

bool Order::HasGoods() const { return !IsCoinRow(product) || position > 0; }

bool Order::Place(Action onDelivered, Action onCancelled) const {
  // The copy is needed because the order may belong to a popup that is gone when the store
  // answers.
  const auto succeed = [order = *this, onDelivered](const StorePurchase& purchase) {
    UIManager::Instance().HideLoading();
    order.Deliver();
    if (IsBundle(order.product))
      AdjustLogEvent::LogIAPEventToAdjust(
          {purchase.product.price, purchase.product.isoCurrencyCode, purchase.transactionId});
    Invoke(onDelivered);
  };
  const auto fail = [order = *this, onCancelled](PurchaseFailureReason reason) {
    UIManager::Instance().HideLoading();
    ReportFailure(order, reason);
    if (reason == PurchaseFailureReason::UserCancelled) Invoke(onCancelled);
  };
  // HasGoods comes first, so an unfilled coin row never reaches the store. On false, no wait
  // indicator is raised and no click is reported.
  if (!HasGoods() || !IAPManager::Instance().BuyProduct(product, succeed, fail)) return false;

  UIManager::Instance().ShowLoading();
  if (IsBundle(product)) AdjustLogEvent::LogEvent(AdjustLogEvent::Token().Purchase_Initiated);
  AppEventManager::Instance().SendAppEventPurchaseFunnelButtonClicked(
      popupType, rowId, goods.priceDollar, AppEventManager::m_TempBox.SecondsSinceFunnelStep());
  return true;
}

void Order::Deliver() const {
  // Must be read before the grant: 100 coins before and 600 after are reported as 500 gained.
  const int before = PlayerDataManager::Instance().Coin;
  GrantGoods(*this);
  MarkBought(*this);
  AppEventManager::Instance().SendPurchaseEvents(
      {.popupType = IsPackageRow(product) ? PurchaseTypeOfPopup::Regual_Coin_Store : popupType,
       .productType = productType,
       .gid = LevelBeingPlayed(),
       .userCoinBefore = before,
       .getCoin = PlayerDataManager::Instance().Coin - before,
       .listIndexByPosition = position,
       .priceDollar = goods.priceDollar,
       .iid = rowId,
       .earnedBy = earnedBy,
       .where = where});
  CountPurchase(*this);
}

std::string PriceText(StoreProductType product) {
  const std::string price = IAPManager::Instance().GetProductPrice(product);
  // A list price of 499 cents gives "USD 4.99"; the dot after 100 keeps the division from dropping
  // the cents.
  if (price.empty()) return fmt::format("USD {:.2f}", EntryOf(product).cents / 100.);
  return IAPManager::GetPrettyLocalizedPriceString(price);
}

}  // namespace plosk
