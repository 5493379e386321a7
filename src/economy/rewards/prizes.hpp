#pragma once

#include <span>

#include "economy/store/reward_item_data.hpp"
#include "engine/scene.hpp"
#include "playerdata/words/item_earned_by.hpp"
#include "playerdata/words/purchase_labels.hpp"

// What the wheel, the boxes and the booster shop have in common.
namespace plosk {

struct WeightedPrize {
  ServerItemIndex item;
  int count;
  int weight;
};

// The place in the table of a prize drawn by weight.
int DrawPrize(std::span<const WeightedPrize> table);

// A prize that is the player's from the moment it is drawn, so that a game that ends during its show keeps it, but
// whose coins the counter leaves out until it is shown. Whatever is still hidden when it goes is shown then.
class SecretPrize {
 public:
  SecretPrize() = default;
  SecretPrize(const SecretPrize&) = delete;
  SecretPrize& operator=(const SecretPrize&) = delete;
  ~SecretPrize() { Unveil(); }

  // The price, if any, belongs in the same save.
  void Grant(RewardItemData prize, ItemEarnedBy earnedBy, int gid = -1);
  // With `holdForFlight` the counter goes on waiting, for the coins that fly to it.
  void Unveil(bool holdForFlight = false);

 private:
  int hiddenCoins = 0;
};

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
