#pragma once

#include "economy/store/reward_item_data.hpp"
#include "engine/ui.hpp"

namespace plosk {

// One gift box of a bonus level, with its price tag: how it looks while closed, opening and open.
class RewardBox : public Button {
 public:
  static constexpr float kOpeningTime = 1.7f;

  // `price` is in coins; without one the box asks for an advertisement.
  RewardBox(std::string_view colour, std::optional<int> price);

  bool IsClosed() const { return isClosed; }
  // The glow and the price tag of a box that is still to be had.
  void ShowOffer(bool show);
  // Rattles for kOpeningTime.
  void BeginOpening();
  void Reveal(RewardItemData prize);

 private:
  Node& glow;
  Node& box;
  Ref<Node> lid, priceTag;
  bool isClosed = true;
};

}  // namespace plosk
