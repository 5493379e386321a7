#pragma once

#include <span>
#include <string>
#include <vector>

#include "economy/store/reward_item_data.hpp"
#include "playerdata/words/purchase_labels.hpp"

namespace plosk {

// The place of a product in the catalogue.
PLOSK_ENUM(StoreProductType, Coin1, Coin2, Coin3, Coin4, Coin5, StarterPack, BoosterPackBomb, BoosterPackHammer,
           BoosterPackHBomb, BoosterPackVBomb, PeriodEventSeasonalEventPack, CoinPackage_1, CoinPackage_2,
           CoinPackage_3, CoinPackage_4, CoinPackage_5, StepPackage_1, StepPackage_2, StepPackage_3, StepPackage_4,
           StepPackage_5, BoosterSeasonalEventPack1, BoosterSeasonalEventPack2, Adfree_os, SpecialOffer_1,
           SpecialOffer_2, SpecialOffer_3, Halloween_package_1, Halloween_package_2, SaintPatrick_package_1,
           SaintPatrick_package_2);

// The member so many places further on in a numbered family.
constexpr StoreProductType operator+(StoreProductType first, int places) {
  return static_cast<StoreProductType>(ToInt(first) + places);
}

// What a product holds. Its price here is for analytics; the player is shown the store's.
struct ShopCoinPackageData {
  std::string name;
  int coinValue = 0;
  float priceDollar = 0;
  std::vector<RewardItemData> listRewardItemDatas;
};

struct CatalogueEntry {
  std::string id;
  int cents = 0;
  PurchaseTypeOfPopup popupType;
  CoinPurchasedProductType productType;
  ShopCoinPackageData goods;
};

// Everything that is sold for money, in the order of StoreProductType.
std::span<const CatalogueEntry> Catalogue();
inline const CatalogueEntry& EntryOf(StoreProductType product) { return Catalogue()[ToInt(product)]; }

// The rows of the server's coin table that are on sale, as Coin1 and the products after it.
std::vector<PacketDataSpecCoin> CoinRowsOnSale();

}  // namespace plosk
