#pragma once

#include "engine/text/text.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {

// Keeps the text on its node at the player's balance, except while coins are still on their way to the bar.
class UpdateCoin : public Component {
 public:
  void OnLateUpdate() override {
    const int coins = PlayerDataManager::Instance().Coin - UIManager::Instance().coinsNotShownYet;
    if (coins == shown || UIManager::Instance().holdOnUpdateCoin) return;
    shown = coins;
    node.Require<Text>().Set(Utils::GetCurrencyNumberString(coins));
  }

 private:
  std::optional<int> shown;
};

}  // namespace plosk
