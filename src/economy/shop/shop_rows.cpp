#include "economy/shop/shop_rows.hpp"

#include "economy/economy_widgets.hpp"
#include "economy/store/iap_manager.hpp"
#include "economy/store/sale_popup.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {

void DisableIfUnavailable(Button& button, StoreProductType product) {
  const IAPManager& store = IAPManager::Instance();
  if (store.IsStoreInitialized && !store.AvailableToPurchaseProduct(product)) button.SetInteractable(false);
}

void PackageRow::SetData(const ShopCoinPackageData& package, StoreProductType product, CoinShopType shop,
                         PurchaseTypeOfPopup popupType) {
  order = Order::For(product, shop);
  order.goods = package;
  order.popupType = popupType;
  node.DestroyChildren();
  BuildView();
  DisableIfUnavailable(ButtonPurchase->OnClick(*this, &PackageRow::OnPressPurchaseButton), product);
}

void PackageRow::OnPressPurchaseButton() {
  order.Place(Bind(*this, [this] {
    ButtonPurchase->SetInteractable(false);
    OnPurchaseSuccess();
  }));
}

void ItemsShopCoinPackage::BuildView() {
  const ShopCoinPackageData& goods = order.goods;
  Node& panel = theme::Panel(node.SetSize(kSize), {0, 0}, kSize);
  const int heap = goods.coinValue < 100 ? 3 : goods.coinValue < 300 ? 4 : goods.coinValue < 1000 ? 5 : 6;
  coins = widgets::CoinHeap(panel, heap, {-198, 22}, 124);
  theme::Label(panel, {.name = "Coins",
                       .text = Utils::GetCurrencyNumberString(goods.coinValue),
                       .at = {-198, -52},
                       .box = {124, 56},
                       .look = theme::Golden(38)});
  widgets::ItemRow(theme::Well(panel, {62, 38}, {388, 84}), goods.listRewardItemDatas, {0, 4}, 372, 62);
  // Under the well, between the coins' count and the button, stands the pack's name. Some languages name a pack in
  // two long words: the name may take a second line, in the room the well leaves.
  TextLook name = theme::Plain(28, theme::kBerry);
  name.wrap = true;
  theme::Label(
      panel,
      {.name = "PackName", .text = widgets::ShownName(goods.name), .at = {-24, -44}, .box = {220, 80}, .look = name});
  ButtonPurchase = widgets::RowButton(panel, "Button_Buy", PriceText(order.product), -44);
}

void ItemsShopCoinPackage::OnPurchaseSuccess() {
  UIManager& ui = UIManager::Instance();
  ui.holdOnUpdateCoin = order.goods.coinValue != 0;
  ui.ShowGetCoinEffect(*coins, {0, 0}, RestoreCoinBar, order.goods.coinValue);
}

void ItemsShopEtcPackage::BuildView() {
  Node& panel = theme::Panel(node.SetSize(widgets::kRowSize), {0, 0}, widgets::kRowSize);
  AddImage(panel, "shop/no_ads", {.at = {-208, 4}, .size = {80, 0}});
  // Some languages say "no ads" in a long word or two: the name takes the room up to the button, on two lines.
  TextLook name = theme::Plain(36);
  name.wrap = true;
  theme::Label(panel, {.name = "PackName",
                       .text = widgets::ShownName(order.goods.name),
                       .at = {-40, 4},
                       .box = {240, 92},
                       .look = name});
  ButtonPurchase = widgets::RowButton(panel, "Button_Buy", PriceText(order.product));
}

}  // namespace plosk
