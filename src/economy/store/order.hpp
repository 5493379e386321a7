#pragma once

#include <optional>

#include "economy/store/catalogue.hpp"
#include "engine/scene/signal.hpp"
#include "playerdata/words/booster_pack_type.hpp"
#include "playerdata/words/item_earned_by.hpp"

namespace plosk {

PLOSK_ENUM(CoinShopType, Regular, PushOpened, DoubleCoin, StepDoubleCoin, CoinSaleEvent, StepSalePackage, GameOver);

// One purchase from the buy button to the goods. It needs no screen, so that a purchase that outlives its popup, or
// the whole run, is still honoured.
struct Order {
  // The catalogue's terms for a product, as sold in that kind of shop.
  static Order For(StoreProductType product, CoinShopType shop = CoinShopType::Regular);

  // Asks the store, behind the wait indicator; false if it cannot be asked. A failure opens its own popup.
  // The callbacks come after the goods have been delivered, or the player has backed out.
  bool Place(Action onDelivered, Action onCancelled = {}) const;
  // Grants the goods, and records and reports the purchase.
  void Deliver() const;
  // False for a coin product that the server's table does not fill.
  bool HasGoods() const;

  StoreProductType product = StoreProductType::Coin1;
  ShopCoinPackageData goods;
  CoinShopType shop = CoinShopType::Regular;
  // The flag that says that this pack has been bought.
  std::optional<BoosterPackType> boosterPack;

  // --- For analytics ---
  PurchaseTypeOfPopup popupType = PurchaseTypeOfPopup::Others;
  CoinPurchasedProductType productType = CoinPurchasedProductType::Etc;
  // Of a coin row: its place from 1, and its id in the table.
  int position = 0;
  int rowId = 0;
  ItemEarnedBy earnedBy = ItemEarnedBy::Purchased_with_Real_Money;
  std::optional<CoinCategory> where;
};

// The store's price as it is shown, or the list price while the store gives none.
std::string PriceText(StoreProductType product);

}  // namespace plosk
