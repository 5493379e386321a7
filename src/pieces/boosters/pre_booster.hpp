#pragma once

#include "pieces/boosters/booster.hpp"

namespace plosk {

// A switch in the start popup that orders a booster for the coming level, buying one first if need be. It only
// records the choice; the level takes the booster from the stock when it uses it.
class PreBooster : public Booster {
 public:
  static constexpr int PriceCoin = 3;

  explicit PreBooster(BoosterType type);
  void UseBooster(bool isTutorial) override;
  // Shows the choice that was made last time, as far as the stock allows.
  void Refresh();

  void OnStart() override { Refresh(); }

 private:
  bool Buy();
  void MarkBooster(bool marked);
  void ShowMarked(bool marked);

  const int preBoosterIndex;
  Node& check;
};

}  // namespace plosk
