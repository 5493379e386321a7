#pragma once

#include <functional>

#include "engine/text/text.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {

// Keeps the text on its node at the player's balance, except while coins are still on their way to the bar.
class UpdateCoin : public Component {
 public:
  // The player's balance; the application sets it at start. Without it the text stays as it was made.
  static inline std::function<int()> balance;

  void OnLateUpdate() override {
    if (!balance) return;
    const int coins = balance() - UIManager::Instance().coinsNotShownYet;
    if (coins == shown || UIManager::Instance().holdOnUpdateCoin) return;
    shown = coins;
    node.Require<Text>().Set(Utils::GetCurrencyNumberString(coins));
  }

 private:
  std::optional<int> shown;
};

}  // namespace plosk
