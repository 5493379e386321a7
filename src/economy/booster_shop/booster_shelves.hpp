#pragma once

#include <algorithm>
#include <array>

#include "board/spawn_types.hpp"
#include "playerdata/records/table_records.hpp"
#include "playerdata/words/booster_type.hpp"

namespace plosk {

// What the shop offers of one booster.
struct BoosterShelf {
  BoosterType boosterType;
  std::string_view titleKey, descKey;
  // What flies to the booster's button after a purchase.
  SpawnStringEffectType throwEffect;
  // Item id, count, price in coins, percent off, mark.
  std::array<PacketDataSpecItemData, 4> bundles;
};

inline constexpr std::array<BoosterShelf, 4> kBoosterShelves{{
    {BoosterType::Hammer,
     "POPUP_BOOSTER_STORE_HAMMER_TITLE",
     "POPUP_BOOSTER_STORE_HAMMER_DESC",
     SpawnStringEffectType::SuccessBuyMagicHammer,
     {{{7, 1, 12, 0, 2}, {11, 3, 35, 16, 0}, {12, 6, 70, 27, 1}, {13, 10, 116, 30, 0}}}},
    {BoosterType::CandyPack,
     "POPUP_BOOSTER_STORE_CANDYPACK_TITLE",
     "POPUP_BOOSTER_STORE_CANDYPACK_DESC",
     SpawnStringEffectType::SuccessBuyCandyPack,
     {{{8, 1, 39, 0, 2}, {15, 3, 113, 16, 0}, {16, 6, 220, 27, 0}, {17, 10, 360, 30, 1}}}},
    {BoosterType::HBomb,
     "POPUP_BOOSTER_STORE_HBOMB_TITLE",
     "POPUP_BOOSTER_STORE_HBOMB_DESC",
     SpawnStringEffectType::SuccessBuyBoosterHBomb,
     {{{25, 1, 19, 0, 0}, {26, 3, 55, 16, 0}, {27, 6, 108, 27, 0}, {28, 10, 176, 30, 0}}}},
    {BoosterType::VBomb,
     "POPUP_BOOSTER_STORE_VBOMB_TITLE",
     "POPUP_BOOSTER_STORE_VBOMB_DESC",
     SpawnStringEffectType::SuccessBuyBoosterVBomb,
     {{{29, 1, 19, 0, 0}, {30, 3, 55, 16, 0}, {31, 6, 108, 27, 0}, {32, 10, 176, 30, 0}}}},
}};

// Null for a booster that is not for sale.
inline const BoosterShelf* FindBoosterShelf(BoosterType boosterType) {
  const auto* found = std::ranges::find(kBoosterShelves, boosterType, &BoosterShelf::boosterType);
  return found == kBoosterShelves.end() ? nullptr : found;
}

}  // namespace plosk
