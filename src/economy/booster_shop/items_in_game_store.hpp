#pragma once

#include "economy/booster_shop/booster_shelves.hpp"
#include "engine/scene.hpp"

namespace plosk {

// One bundle in the booster shop, with the button that buys it.
class ItemsInGameStore : public Component {
 public:
  ItemsInGameStore(const BoosterShelf& shelf, int listIndex);

 private:
  void OnPressBuyItem();

  const BoosterShelf& shelf;
  const int buyingItemListIndex;
  const PacketDataSpecItemData& itemData;
};

}  // namespace plosk
