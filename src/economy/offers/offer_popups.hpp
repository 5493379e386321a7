#pragma once

#include "economy/offers/period_event_data.hpp"
#include "economy/store/sale_popup.hpp"

namespace plosk {

class Text;

// The cheap first pack, against the clock.
class PopupStarterPack : public SalePopup {
 public:
  PopupStarterPack() { order = Order::For(StoreProductType::StarterPack); }
  void OnPopupStart() override;
  void OnUpdate() override;

  Ref<Text> textRemainTime;
};

// One of the three packs that follow a run of losses.
class PopupSpecialOffer : public SalePopup {
 public:
  explicit PopupSpecialOffer(int offerId);
  void OnPopupStart() override;
  void OnEventClose() override;
  // The close button asks before the offer is let go.
  void OnPressYesOrNo();
};

// One booster with some coins, for a player who has run out of it; or a season's coins.
class PopupBoosterPack : public SalePopup {
 public:
  explicit PopupBoosterPack(BoosterPackType type);
  void OnPopupStart() override;
  void OnEventClose() override;

  static bool IsBought(BoosterPackType type);
  // Opens the season's first pack that has not been bought, with the coin shop to follow. False if there is none.
  static bool OpenSeasonPack(PeriodEvent season);
  // The coin shop as it follows a season's packs.
  static void OpenCoinShop();
};

// The starter pack's button with its countdown, for the lobby and the game-over popup.
class UIIconStarterPack : public Component {
 public:
  // Builds the button on its own node.
  UIIconStarterPack();

  // Shows it while the pack is on sale. The screen runs this, since a hidden icon runs nothing.
  static Routine KeepShown(Ref<UIIconStarterPack> icon);

 private:
  Ref<Text> txtremainTime;
};

}  // namespace plosk
