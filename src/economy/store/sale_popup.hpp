#pragma once

#include "economy/store/order.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// Raises, lowers or hides the coin bar, as suits what is on top now.
void RestoreCoinBar();

// A popup that keeps the coin bar in view for as long as it is on top.
class CoinBarPopup : public Popup {
 public:
  void OnUpdate() override;
  void OnEventClose() override;

 protected:
  bool IsOnTop() const;
};

// The base of the popups that sell for money. It reports how far the player got towards buying.
class SalePopup : public CoinBarPopup {
 public:
  void OnPopupStart() override;
  void OnUpdate() override;
  void OnEventClose() override;
  void OnPressButtonBuy();

  // What is on sale; in a shop, what was chosen last.
  Order order;
  // Called once, after the popup has closed.
  Action ActionCloseEvent;

 protected:
  // The goods have been delivered.
  virtual void OnPurchaseSuccess() { OnEventClose(); }

  PurchaseReachedStep purchaseReachedStep = PurchaseReachedStep::PopupOpened;

 private:
  void SendConversion(int coins) const;
};

}  // namespace plosk
