#pragma once

#include <span>

#include "ads/analytics/purchase_labels.hpp"
#include "economy/store/reward_item_data.hpp"
#include "engine/scene.hpp"

// What the wheel, the boxes and the booster shop have in common.
namespace plosk {

struct WeightedPrize {
  ServerItemIndex item;
  int count;
  int weight;
};

// The place in the table of a prize drawn by weight.
int DrawPrize(std::span<const WeightedPrize> table);

Node& AddItemIcon(Node& parent, ServerItemIndex item, Vec2 at, float size);
// An item's icon with its count below.
Node& AddPrize(Node& parent, RewardItemData prize, Vec2 at, float size);

// A price, and what analytics is told it was for.
struct CoinExpense {
  int price;
  CoinCategory category;
  int gid = -1;
  std::string_view label;
  int iid = 0;
};

// True if the coins were taken; a player who is short of them is shown the coin shop.
bool SpendCoinsOrOpenShop(const CoinExpense& expense);

}  // namespace plosk
