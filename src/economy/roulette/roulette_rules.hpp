#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "economy/store/reward_item_data.hpp"

// What the discount roulette offers, and at what odds.
namespace plosk::roulette {

inline constexpr int kSlots = 8;
inline constexpr std::array<int, kSlots> kDiscounts{100, 70, 50, 40, 30, 20, 50, 10};
inline constexpr int kTotalWeight = 10000;
using Weights = std::array<int, kSlots>;

inline Weights WeightsFor(bool firstVisit, int coins) {
  if (firstVisit) return {5000, 4000, 500, 0, 0, 0, 500, 0};
  if (coins < 50) return {1, 100, 2000, 3000, 1500, 900, 2000, 499};
  return {1, 100, 450, 1500, 3000, 2500, 450, 1999};
}

// `roll` is below kTotalWeight.
inline int SlotAt(const Weights& weights, int roll) {
  int slot = 0;
  while ((roll -= weights[slot]) >= 0) ++slot;
  return slot;
}

struct SpinDiscountItemData {
  int position = 0;
  int rewardCoin = 0;
  // The full price, in coins.
  int saleCoin = 0;
  std::vector<RewardItemData> rewardItemDatas;

  int PriceAt(int discount) const { return (100 - discount) * saleCoin / 100; }
};

// After the first visit, the smallest pack that holds more coins than the player does.
inline SpinDiscountItemData PackFor(bool firstVisit, int coins) {
  using enum ServerItemIndex;
  constexpr int kCoinStep = 5, kLastPack = 10;
  const int position = firstVisit ? 0 : std::clamp(coins / kCoinStep, 0, kLastPack);
  SpinDiscountItemData pack{position, 3, 5};
  if (!firstVisit) {
    pack.rewardCoin = (position + 1) * kCoinStep;
    pack.saleCoin = 2 * pack.rewardCoin;
    pack.rewardItemDatas = {{BoosterHammer, 1}, {BoosterHBomb, 1}, {BoosterVBomb, 1}, {BoosterCandyPack, 1}};
  }
  for (const ServerItemIndex item : {PreBoosterPlusMove, PreBoosterHBomb, PreBoosterSimpleBomb})
    pack.rewardItemDatas.push_back({item, std::min(position / 3 + 1, 3)});
  return pack;
}

// The first spin of a visit is free.
inline int SpinCost(int spinsSoFar) { return std::min(spinsSoFar, 5); }

}  // namespace plosk::roulette
