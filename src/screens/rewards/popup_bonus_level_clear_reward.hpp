#pragma once

#include "screens/rewards/reward_box.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// Three gift boxes for the first clear of a bonus level. The first is free; the others cost coins or advertisements.
class PopupBonusLevelClearReward : public Popup {
 public:
  static constexpr int PRICE_COIN_FOR_OPEN = 3;
  static constexpr int PRICE_COIN_FOR_OPEN_ALL = 5;

  PopupBonusLevelClearReward();

  void OnEventClose() override;

 private:
  void OnOpenRewardBox(RewardBox& box);
  void OnOpenAll();
  bool Pay(int price) const;
  Routine OpenRewardBox(Ref<RewardBox> box, bool completesOpenAll = false);
  void ShowOffers(bool show);
  int RemainRewardBoxCount() const;

  const bool IsPriceTypeAD;
  int openingCount = 0;
  int64_t chimedFrame = -1;
  std::vector<Ref<RewardBox>> ObjRewardBox;
  Ref<Node> hint, buttonOpenAll, ObjCloseButton;
};

}  // namespace plosk
