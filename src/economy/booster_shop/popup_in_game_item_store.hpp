#pragma once

#include "engine/ui.hpp"
#include "playerdata/words/booster_type.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// Sells one of the in-level boosters for coins, in four bundle sizes.
class PopupInGameItemStore : public Popup {
 public:
  PopupInGameItemStore();

  // Opens the shop over the level, unless that booster is not for sale.
  static void OpenFor(BoosterType boosterType);
  // 0 for a booster that is not for sale.
  static int Get1BoosterPrice(BoosterType boosterType);

  void SetPopup(BoosterType boosterType, bool isTutorial);
  void OnEventClose() override;

 private:
  Ref<Text> TextTitle, TextDesc;
  Ref<Node> listItems;
};

}  // namespace plosk
