#include "economy/show_reward.hpp"

#include "shell/ui/ui_manager.hpp"

namespace plosk {

void ShowReward(RewardItemData prize) {
  // TODO(screens): open PopupRewardItems with the prize; its coin flight then replaces this one.
  if (prize.item_index == ServerItemIndex::Coin) UIManager::Instance().ShowGetCoinEffect(Node::Root(), {0, 0}, {}, 0);
  UIManager::Instance().holdOnUpdateCoin = false;
}

}  // namespace plosk
