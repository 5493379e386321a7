/*
 * Holds the slot machines' rules as functions without state: a weighted draw from the server's
 * rows, the pay row of a prize and the three symbols that present it. The prize is drawn first and
 * the symbols are chosen to suit it.
 */
#include "economy/slots/slot_rules.hpp"

#include <algorithm>
#include <vector>

namespace plosk {

RewardItemData PrizeOf(const PacketDataSpecEventReward& row) {
  const auto item = static_cast<ServerItemIndex>(row.item_index);
  return {std::ranges::count(kReelStrip, item) > 0 ? item : ServerItemIndex::None, row.item_amount};
}

std::optional<RewardItemData> DrawPrize(std::span<const PacketDataSpecEventReward> rows, PrizeTable table,
                                        RandomSource& random) {
  const auto weightOf = [table](const PacketDataSpecEventReward& row) {
    return row.table_type == static_cast<int>(table) ? std::max(row.prob, 0) : 0;
  };
  double total = 0;
  for (const auto& row : rows) total += weightOf(row);
  double left = random.Value() * total;
  for (const auto& row : rows) {
    // With weights 10 and 30 and a random value of .5, left starts at 20, falls to 10 and then to
    // -20, so the second row wins. The strict comparison keeps a row of weight 0 from being drawn,
    // and with no weight at all the loop ends without a prize.
    left -= weightOf(row);
    if (left < 0) return PrizeOf(row);
  }
  return {};
}

std::optional<size_t> SaintPatrickPayRow(RewardItemData prize) {
  using enum ServerItemIndex;
  constexpr int kManyCoins = 100, kSomeCoins = 15;
  constexpr std::array kBoosterRows{PreBoosterSimpleBomb, BoosterCandyPack, BoosterHBomb,
                                    BoosterVBomb,         BoosterHammer,    PreBoosterHBomb};
  // 100 coins light row 0, 99 and 15 row 1, and 14 row 2.
  if (prize.item_index == Coin) return prize.value >= kManyCoins ? 0 : prize.value >= kSomeCoins ? 1 : 2;
  const auto* row = std::ranges::find(kBoosterRows, prize.item_index);
  if (row == kBoosterRows.end()) return {};
  // Six boosters after three coin rows give 3 to 8, which must stay below kSaintPatrickPayRows;
  // BoosterHammer, at place 4, lights row 7.
  return 3 + static_cast<size_t>(row - kBoosterRows.begin());
}

std::array<ServerItemIndex, 3> ReelSymbolsFor(RewardItemData prize, RandomSource& random) {
  using enum ServerItemIndex;
  if (prize.item_index != Coin) {
    // None is not on the strip and would have no place on a reel, so BoosterHBomb stands in for
    // it.
    const ServerItemIndex symbol = prize.item_index == None ? BoosterHBomb : prize.item_index;
    return {symbol, symbol, symbol};
  }
  std::vector decoys(kReelStrip.begin(), kReelStrip.end());
  std::erase(decoys, Coin);
  random.Shuffle(decoys);
  // 9 coins show one coin, 10 show two and 50 show three. The decoys differ from each other
  // because the strip holds each symbol once, so they never look like a pair.
  return {Coin, prize.value >= 10 ? Coin : decoys[0], prize.value >= 50 ? Coin : decoys[1]};
}

}  // namespace plosk
