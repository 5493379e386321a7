#pragma once

#include <array>
#include <vector>

namespace plosk {

// What the player has spent and used while playing. The figures run on over every level of the run.
struct CurrentLevelCache {
  CurrentLevelCache() = delete;

  static inline bool HadShopOpened = false;
  // Continues bought with coins, and with an advertisement.
  static inline int CoinMoveCount = 0;
  static inline int ADMoveCount = 0;
  // Catalogue indexes of products bought with money, and item ids of booster packs bought with coins; latest last.
  static inline std::vector<int> IAPProductStack;
  static inline std::vector<int> CoinItemStack;
  // Slots 3 to 7: shuffle, vertical bomb, horizontal bomb, candy pack, hammer.
  static inline std::array<int, 8> UsedBoosterCounts{};
};

}  // namespace plosk
