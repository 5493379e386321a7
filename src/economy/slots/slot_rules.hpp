#pragma once

#include <array>
#include <optional>
#include <span>

#include "economy/store/reward_item_data.hpp"
#include "engine/core/random.hpp"

namespace plosk {

// The symbols of a reel, in their order.
inline constexpr std::array kReelStrip{
    ServerItemIndex::BoosterShuffle, ServerItemIndex::BoosterHBomb,       ServerItemIndex::PreBoosterHBomb,
    ServerItemIndex::BoosterHammer,  ServerItemIndex::BoosterCandyPack,   ServerItemIndex::Coin,
    ServerItemIndex::BoosterVBomb,   ServerItemIndex::PreBoosterPlusMove, ServerItemIndex::PreBoosterSimpleBomb};

enum class PrizeTable { DailyFreeSpin = 1, OtherSpins = 2 };

// An item that no reel shows counts as None.
RewardItemData PrizeOf(const PacketDataSpecEventReward& row);
// By weight; none if that table has nothing to draw.
std::optional<RewardItemData> DrawPrize(std::span<const PacketDataSpecEventReward> rows, PrizeTable table,
                                        RandomSource& random);
// The row of the Saint Patrick machine's pay table that lights for a prize: coins from the most down, then the
// boosters that it lists. None for a prize that the table does not list.
inline constexpr size_t kSaintPatrickPayRows = 9;
std::optional<size_t> SaintPatrickPayRow(RewardItemData prize);
// Three of a kind for a booster; one, two or three coins as the amount grows.
std::array<ServerItemIndex, 3> ReelSymbolsFor(RewardItemData prize, RandomSource& random);

}  // namespace plosk
