#pragma once

#include "economy/store/sale_popup.hpp"

namespace plosk {

// The coin shop, and its double that follows a first purchase: coins, bundles, an end to ads and the day's free coins.
class PopupShopCoin : public SalePopup {
 public:
  using CoinShopType = plosk::CoinShopType;

  explicit PopupShopCoin(CoinShopType type);

  void OnPopupStart() override;
  void OnEventClose() override;
  // `position` counts the coin rows from 0.
  void OnPressPurchaseButton(int position);
  void OnPressDailyFreeCoin();
  void OpenDoubleShopCoinAfterPurchased();

  // Once on each local day.
  static bool IsDailyFreeCoinDue();

 private:
  void OnPurchaseSuccess() override;
  void OnRewardADButtonEvent();

  // --- popup_shop_coin_view.cpp ---
  void BuildView();
  Node& AddAdCoinRow(std::string name, void (PopupShopCoin::*onPress)());
  void AddCoinRow(int position, const PacketDataSpecCoin& coins);
  void StackRows();

  const CoinShopType coinShopType;
  Ref<Node> rectContent;
  std::vector<Ref<Node>> listItem;
  Ref<Node> ObjDailyFreeCoin;
  // More free coins, for a player far into the game who has never paid.
  Ref<Node> objAdCoin;
};

}  // namespace plosk
