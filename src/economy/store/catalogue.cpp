/*
 * Lists what is sold for money, with store ids, prices and contents, and picks the server's coin
 * rows that are on sale. An entry has no field for its StoreProductType: its place in the list is
 * the link, used by EntryOf in one direction and by IAPManager in the other. A new product
 * therefore needs its line here and its enumerator at the same place, or all products after it are
 * mixed up.
 */
#include "economy/store/catalogue.hpp"

#include "playerdata/tables/server_data_table.hpp"

namespace plosk {
namespace {

using Items = std::vector<RewardItemData>;
using enum ServerItemIndex;

// Matches Coin1 to Coin5, the products that the server's coin rows stand for.
constexpr size_t kCoinProducts = 5;

// The order of the arguments matters at the calls below: Boosters(1, 1, 2, 2) is one hammer, one
// candy pack, two HBombs and two VBombs.
Items Boosters(int hammers, int candyPacks, int hBombs, int vBombs) {
  return {{BoosterHammer, hammers}, {BoosterCandyPack, candyPacks}, {BoosterHBomb, hBombs}, {BoosterVBomb, vBombs}};
}

Items Boosters(int each) { return Boosters(each, each, each, each); }

// The first number applies to four kinds of booster and the second to three: Bundle(2, 3) holds 4
// * 2 + 3 * 3 = 17 items.
Items Bundle(int inLevel, int preLevel) {
  return {{BoosterCandyPack, inLevel},     {BoosterVBomb, inLevel},        {BoosterHBomb, inLevel},
          {BoosterHammer, inLevel},        {PreBoosterPlusMove, preLevel}, {PreBoosterHBomb, preLevel},
          {PreBoosterSimpleBomb, preLevel}};
}

std::vector<CatalogueEntry> BuildCatalogue() {
  using Sold = PurchaseTypeOfPopup;
  using Kind = CoinPurchasedProductType;
  constexpr Sold kShop = Sold::Regual_Coin_Store, kStep = Sold::StepSalePackage;
  const Items taster{{BoosterHammer, 1}, {PreBoosterHBomb, 1}, {PreBoosterSimpleBomb, 1}};

  std::vector<CatalogueEntry> all;
  // The price is written once, in cents, and the dollars are derived from it: 1999 becomes 19.99.
  // Left out, the coins are 0 and the items and the name are empty.
  const auto add = [&](std::string id, int cents, Sold sold, Kind kind, int coins = 0, Items items = {},
                       std::string name = {}) {
    all.push_back({std::move(id), cents, sold, kind, {std::move(name), coins, cents / 100.f, std::move(items)}});
  };
  // The ids are numbered by the size of the list, 1 to 5, so this loop has to run while the list
  // is still empty. These entries hold no coins themselves.
  for (const int cents : {599, 1299, 1899, 2599, 4999})
    add(fmt::format("quendle_coin_{}_os", all.size() + 1), cents, kShop, Kind::Regular_Coin_Pack);
  // clang-format off
  add("pack_starter_os", 299, Sold::Starter_Pack_Popup, Kind::Starter_Pack_1, 20, Boosters(1));
  add("pack_bomb_os", 1199, Sold::BoosterPackBomb, Kind::BoosterPackBomb, 40, {{BoosterCandyPack, 8}});
  add("pack_hammer_os", 499, Sold::BoosterPackHammer, Kind::BoosterPackHammer, 20, {{BoosterHammer, 8}});
  add("pack_column_os", 699, Sold::BoosterPackHBomb, Kind::BoosterPackHBomb, 25, {{BoosterHBomb, 8}});
  add("pack_row_os", 699, Sold::BoosterPackVBomb, Kind::BoosterPackVBomb, 25, {{BoosterVBomb, 8}});
  add("christmas_pack_os", 999, Sold::PeriodEventSeasonalEventPack, Kind::PeriodEventSeasonalEventPack, 80, Boosters(2));
  add("sale_bundle_os", 999, kShop, Kind::Candy_Bundle, 20, Bundle(1, 1), "Sale Bundle");
  add("special_bundle_os", 1999, kShop, Kind::Plosk_Bundle, 100, Bundle(1, 1), "Special Bundle");
  add("booster_bundle_os", 4999, kShop, Kind::Sweet_Bundle, 300, Bundle(2, 3), "Booster Bundle");
  add("vip_bundle_os", 6999, kShop, Kind::VIP_Bundle, 500, Bundle(2, 3), "VIP Bundle");
  add("vvip_bundle_os", 9999, kShop, Kind::VVIP_Bundle, 1000, Bundle(3, 5), "VVIP Bundle");
  add("step_package_1_os", 499, kStep, Kind::StepSalePack_1, 10, Boosters(1), "80% sale");
  add("step_package_2_os", 999, kStep, Kind::StepSalePack_2, 30, Boosters(2, 1, 1, 1), "70% sale");
  add("step_package_3_os", 1299, kStep, Kind::StepSalePack_3, 70, Boosters(1, 1, 2, 2), "70% sale");
  add("step_package_4_os", 1999, kStep, Kind::StepSalePack_4, 110, Boosters(1, 2, 1, 1), "70% sale");
  add("step_package_5_os", 2999, kStep, Kind::StepSalePack_5, 150, Boosters(2), "70% sale");
  add("christmas_pack_1_os", 1999, Sold::BoosterSeasonalEventPack1, Kind::BoosterSeasonalEventPack1, 400);
  add("christmas_pack_2_os", 2999, Sold::BoosterSeasonalEventPack2, Kind::BoosterSeasonalEventPack2, 700);
  // Holds neither coins nor items.
  add("adfree_os", 799, kShop, Kind::NoAdsPack, 0, {}, "Ads Free");
  add("special_1_os", 599, Sold::Special_Offer1, Kind::Special_Offer1, 100, Boosters(1));
  add("special_2_os", 1499, Sold::Special_Offer2, Kind::Special_Offer2, 300, Boosters(2));
  add("special_3_os", 1999, Sold::Special_Offer3, Kind::Special_Offer3, 500, Boosters(3));
  // PopupSlotSale counts on this order in both slot events: the large pack first, the small one
  // directly after it.
  add("qpl_halloween_package_1", 1999, Sold::HalloweenOffer1, Kind::HalloweenEventPack_1, 250, Boosters(3));
  add("qpl_halloween_package_2", 299, Sold::HalloweenOffer2, Kind::HalloweenEventPack_2, 25, taster);
  add("qpl_saintpatrick_package_1", 1999, Sold::SaintPatrickOffer1, Kind::SaintEventPack_1, 250, Boosters(3), "Leprechaun Pack");
  add("qpl_saintpatrick_package_2", 299, Sold::SaintPatrickOffer2, Kind::SaintEventPack_2, 25, taster, "Clover Pack");
  // clang-format on
  return all;
}

}  // namespace

std::span<const CatalogueEntry> Catalogue() {
  // Built at the first call and not changed afterwards, so spans and references into it stay valid
  // while the game runs.
  static const std::vector<CatalogueEntry> catalogue = BuildCatalogue();
  return catalogue;
}

std::vector<PacketDataSpecCoin> CoinRowsOnSale() {
  // A copy, so that the filtering leaves the server's table as it was.
  std::vector<PacketDataSpecCoin> rows = ServerDataTable::Instance().m_dicTableCoin;
  std::erase_if(rows, [](const PacketDataSpecCoin& row) { return row.view == 0; });
  // Cut after the hidden rows are gone, so that they take no place: six rows with one hidden still
  // give five. A shorter list keeps its length, as min stops resize from adding blank rows.
  rows.resize(std::min(rows.size(), kCoinProducts));
  return rows;
}

}  // namespace plosk
