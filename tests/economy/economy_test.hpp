#pragma once

#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "engine/ui/scroll_view.hpp"
#include "gameloop/level_test.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {

class EconomyTest : public LevelTest {
 protected:
  // Starts the game in the lobby, without the daily spin in the way.
  void Arrive(std::string_view options = "") {
    Boot(fmt::format("--pref LastDailyBonus=2099-01-01 {}", options));
    Do("wait 3");
  }

  void Open(PopupType type) {
    popups().Open(type);
    Do("wait 1.2");
  }

  // Taps a button, which may have to be scrolled to, and answers the store's sheet.
  void Purchase(std::string_view button, std::string_view answer = "Buy") {
    Node& top = popups().CurrentPopup()->node;
    if (auto* list = top.GetInChildren<ScrollView>())
      list->ScrollTo(-top.Find(button.substr(0, button.find('/')))->LocalPosition().y - 200);
    Do({"wait .1", fmt::format("tap {}", button), "wait .5", fmt::format("tap {}", answer), "wait 1.2"});
  }

  // What a tap on "+" leads to.
  PopupType PressPlus() {
    Do({"tap AddCoin", "wait 1.2"});
    return Top();
  }

  void Back() { Do({"key escape", "wait 1.2"}); }
  bool Shows(std::string_view text) { return std::ranges::count(Do("state")["texts"], Json(text)) > 0; }

  // Coins, then hammer, candy pack, the two line bombs and the three pre-level boosters.
  using Stock = std::array<int, 8>;
  static Stock StockNow() {
    using enum BoosterType;
    Stock stock{player().Coin};
    for (int i = 1; const auto type : {Hammer, CandyPack, HBomb, VBomb, PrePlusMove, PreHBomb, PreSimpleBomb})
      stock[i++] = player().GetBoosterCount(type);
    return stock;
  }
  static Stock GainSince(Stock before) {
    std::ranges::transform(StockNow(), before, before.begin(), std::minus());
    return before;
  }

  static PlayerDataManager& player() { return PlayerDataManager::Instance(); }
  static PopupManager& popups() { return PopupManager::Instance(); }
  static PopupType Top() { return popups().CurrentPopupType(); }
};

}  // namespace plosk
