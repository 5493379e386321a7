#pragma once

#include "economy/roulette/roulette_rules.hpp"
#include "economy/roulette/season_spin_event_data.hpp"
#include "economy/store/sale_popup.hpp"

namespace plosk {

class Button;
class Text;

// The discount roulette: the wheel sets the price of a pack that is sold for coins.
class PopupSeasonSpinEvent : public CoinBarPopup {
 public:
  explicit PopupSeasonSpinEvent(const SeasonSpinEventData& season);

  void OnUpdate() override;
  void OnPressSpin();
  void OnPressBuyItem();
  // False if the season has no pack left to sell for money.
  bool OpenSeasonPack() const;

 private:
  // Stored once the player has spun or bought in this year's season.
  std::string VisitKey() const;
  Routine Spin();
  void ShowDiscount(int discount);
  void SetBusy(bool busy);

  // --- popup_season_spin_event_view.cpp ---
  void BuildView();
  void BuildWheel(Node& card);

  const SeasonSpinEventData& season;
  const DateTime eventEndDateTime;
  roulette::Weights weights{};
  roulette::SpinDiscountItemData pack;
  int saleItemPackCoinPrice = 0;
  int retryCount = 0;
  bool enableButton = true;

  Ref<Node> rouletteBody, selectBar, objCloseButton, objGoods, objFirstSpin, objRetry;
  Ref<Text> TextRetryCoinCount, TextDescription, TextSaleCoin, TextDiscountSaleCoin, TextDiscountTicket,
      TextEventRemainTime;
};

}  // namespace plosk
