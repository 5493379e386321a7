#pragma once

#include "engine/scene.hpp"
#include "playerdata/words/booster_type.hpp"

namespace plosk {

class Image;
class Text;

// A booster's button: its icon, its stock, and the glow it has while it is chosen.
class Booster : public Component {
 public:
  // Builds the button's look on its node.
  explicit Booster(BoosterType type);

  // The button's press. A tutorial's use does not wait for the board to be ready.
  virtual void UseBooster(bool isTutorial) = 0;
  virtual void CancelBooster() {}
  virtual void UpdateTextBoosterCount();

  const BoosterType boosterType;
  // Its place in the bar.
  int uiIndex = 0;
  bool onSelect = false;

  Node& selectEffect;
  Image& itemImage;
  Text& TextBoosterCount;
  Node& buttonNumberObj;
  // Shown in place of the number when the stock is empty.
  Node& buttonBuy;

  void OnStart() override { UpdateTextBoosterCount(); }

 protected:
  int Stock() const;
  // For a booster that is bought right here: the empty button shows this price beside a coin rather than a plus.
  void ShowPrice(std::string label);
};

}  // namespace plosk
