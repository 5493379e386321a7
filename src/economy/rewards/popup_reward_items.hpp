#pragma once

#include <span>
#include <vector>

#include "economy/store/reward_item_data.hpp"
#include "engine/ui.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// Celebrates up to three items that the opener grants, and may offer the first again for an advertisement.
class PopupRewardItems : public Popup {
 public:
  PopupRewardItems();
  ~PopupRewardItems() override;

  // Opens it over whatever is open.
  static PopupRewardItems& OpenOnTop(bool enableBackCloseButton = true);

  void SetData(ServerItemIndex item, int count, bool offerDouble);
  // For a prize that comes with extra moves.
  void SetData(ServerItemIndex item, int count, int moveCount, bool offerDouble);
  void SetData(std::span<const RewardItemData> rewards);
  // A gift from customer service, with its message.
  void SetDataUserCSReward(ServerItemIndex item, int count, const std::string& message);

  void OnPopupStart() override;
  void OnEventClose() override;

 private:
  void OfferDouble();
  void OnPressDoubleRewardForWatchAD();
  void GrantAgain();

  RewardItemData recvedRewardItemData;
  // The coins that this popup celebrates, which the coin bar leaves out until it closes.
  int coinsHeldBack = 0;
  void ReleaseCoins();
  Ref<Node> card, gridRoot, ObjButtonClaim, ObjButtonRewardVideoAD;
  Ref<Text> TextUserCSRewardMessage;
};

}  // namespace plosk
