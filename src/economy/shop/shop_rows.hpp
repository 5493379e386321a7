#pragma once

#include "economy/store/order.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Button;

// A row that sells one product on its own: the shop, the clear popup and the game-over popup list these.
class PackageRow : public Component {
 public:
  void SetData(const ShopCoinPackageData& package, StoreProductType product, CoinShopType shop,
               PurchaseTypeOfPopup popupType);
  void OnPressPurchaseButton();

 protected:
  // Fills the node, which is empty, and sets ButtonPurchase.
  virtual void BuildView() = 0;
  virtual void OnPurchaseSuccess() = 0;

  Order order;
  Ref<Button> ButtonPurchase;
};

// Coins and boosters together.
class ItemsShopCoinPackage : public PackageRow {
 public:
  static constexpr Vec2 kSize{540, 190};

 private:
  void BuildView() override;
  void OnPurchaseSuccess() override;

  Ref<Node> coins;
};

// The end of banners and interstitials.
class ItemsShopEtcPackage : public PackageRow {
 public:
  Signal<> eventShop;

 private:
  void BuildView() override;
  void OnPurchaseSuccess() override { eventShop.Emit(); }
};

// Greys a buy button if the store is ready and does not sell its product.
void DisableIfUnavailable(Button& button, StoreProductType product);

}  // namespace plosk
