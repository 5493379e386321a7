/*
 * Builds the coin shop's scrolling list and keeps its rows stacked. BuildView adds the rows in the
 * order in which they are to appear: ad coins, coin rows, the end of ads, then bundles. They are
 * created without a useful position, and StackRows places them all at the end, as it does again
 * whenever an ad row is removed. Coin rows buy through the popup's own order, while package rows
 * each place an order of their own.
 */
#include "ads/ad_network_manager.hpp"
#include "economy/economy_widgets.hpp"
#include "economy/shop/popup_shop_coin.hpp"
#include "economy/shop/shop_rows.hpp"
#include "engine/ui/scroll_view.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/stored_count.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kRowGap = 12;
constexpr int kBundles = 5;
// Above the card stands the coin bar, and below it the banner.
constexpr float kRoomAbove = 150, kRoomBelow = theme::kBannerHeight + 6;

void AddMark(Node& row, int mark) {
  // Marks other than 1 and 2 leave the row without a flag.
  if (mark != 1 && mark != 2) return;
  Node& flag =
      AddImage(row, "ui/pill", {.name = "Mark", .at = {172, 44}, .size = {150, 32}, .color = theme::kBerry}).node;
  theme::Label(
      flag,
      {.key = mark == 1 ? "SHOP_MOST_POPULAR" : "SHOP_BEST_VALUE", .box = {132, 26}, .look = theme::Plain(18, kWhite)});
}

template <class Row>
Row& AddPackageRow(Node& list, StoreProductType product, CoinShopType shop) {
  Row& row = list.AddChild(std::string(NameOf(product))).Add<Row>();
  const Order order = Order::For(product, shop);
  row.SetData(order.goods, product, shop, order.popupType);
  return row;
}

}  // namespace

void PopupShopCoin::BuildView() {
  Node& card =
      theme::Card(*this, {.title = "SHOP_TITLE", .size = {596, 700}, .at = {0, (kRoomBelow - kRoomAbove) / 2}});
  // With these anchors the height is the parent's less both margins, and the centre offset above
  // makes up for their difference. With a parent 1000 high and a lower margin of 106, the card is
  // 744 high and centred at -22, which leaves 150 above and 106 below.
  card.SetAnchors(Anchor::kBottom, Anchor::kTop).SetSize({596, -kRoomAbove - kRoomBelow});
  if (coinShopType == CoinShopType::DoubleCoin) {
    Text& doubled = widgets::Rosette(card, {64, -6}, 104, "x2");
    doubled.look.size = 46;
    theme::Pulse(doubled.node.Parent()->SetAnchor(Anchor::kTopLeft), .1f);
  }
  Node& window = card.AddChild("List", {0, -12}).Stretch({20, 46});
  // Moves the list ahead of the card's other children, though the title and the rosette were added
  // earlier.
  window.SetSiblingIndex(0);
  rectContent = window.Add<ScrollView>().content;

  if (IsDailyFreeCoinDue()) ObjDailyFreeCoin = AddAdCoinRow("DailyFreeCoin", &PopupShopCoin::OnPressDailyFreeCoin);
  if (PlayerDataManager::Instance().IsHighLevelNonPayingUser())
    objAdCoin = AddAdCoinRow("AdCoin", &PopupShopCoin::OnRewardADButtonEvent);
  // `position` ties three things together: the product Coin1 + position, the index in listItem and
  // the number passed on a press. Rows must therefore be added from 0 without gaps.
  for (int position = 0; const PacketDataSpecCoin& coins : CoinRowsOnSale()) AddCoinRow(position++, coins);
  if (!AdNetworkManager::Instance().NoAds) {
    // The row places its own order, so its success comes back through this signal and not through
    // the popup's OnPurchaseSuccess.
    AddPackageRow<ItemsShopEtcPackage>(*rectContent, StoreProductType::Adfree_os, coinShopType)
        .eventShop.Connect(*this, &PopupShopCoin::OpenDoubleShopCoinAfterPurchased);
  }
  for (int i = 0; i < kBundles; ++i)
    AddPackageRow<ItemsShopCoinPackage>(*rectContent, StoreProductType::CoinPackage_1 + i, coinShopType);
  StackRows();
}

Node& PopupShopCoin::AddAdCoinRow(std::string name, void (PopupShopCoin::*onPress)()) {
  Node& row = theme::Panel(*rectContent, {0, 0}, widgets::kRowSize);
  AddImage(row, "items/coin", {.at = {-208, 4}, .size = {76, 0}});
  theme::Label(row, {.text = "2", .at = {-84, 4}, .look = theme::Plain(42)});
  auto& button = theme::Button(row, {.name = std::move(name),
                                     .label = "COMMON_FREE",
                                     .icon = "ui/icon_video",
                                     .at = {172, 3},
                                     .size = {168, 68},
                                     .flavour = theme::Flavour::Blue,
                                     .grow = theme::ButtonOptions::Grow::Leftwards});
  button.OnClick(*this, onPress);
  return row;
}

void PopupShopCoin::AddCoinRow(int position, const PacketDataSpecCoin& coins) {
  const StoreProductType product = StoreProductType::Coin1 + position;
  Node& row = theme::Panel(*rectContent, {0, 0}, widgets::kRowSize);
  row.name = NameOf(product);
  // OnPurchaseSuccess looks the row up here by its order's position, so only coin rows may be
  // added to this list.
  listItem.emplace_back(row);
  widgets::CoinHeap(row, position + 1, {-208, 5}, 92);
  const std::string count = Utils::GetCurrencyNumberString(coins.coin);
  // The double shop strikes out the normal count and shows twice as much, 500 becoming 1000;
  // SaturatingSum keeps a huge count from overflowing. The percentage rosette belongs to the
  // ordinary shop and is left out when the rate is 0.
  if (coinShopType == CoinShopType::DoubleCoin) {
    Node& old = theme::Label(row, {.text = count, .at = {-114, 4}, .box = {76, 40}, .look = theme::Plain(28)}).node;
    AddImage(old, "ui/white", {.size = {66, 4}, .color = theme::kBerry}).node.SetRotation(12);
    theme::Label(row, {.text = Utils::GetCurrencyNumberString(SaturatingSum(coins.coin, coins.coin)),
                       .at = {4, 4},
                       .box = {144, 60},
                       .look = theme::Golden(46)});
  } else {
    theme::Label(row, {.text = count, .at = {-84, 4}, .box = {140, 56}, .look = theme::Plain(42)});
    if (coins.rate != 0) widgets::Rosette(row, {36, 4}, 80, fmt::format("{}%", coins.rate));
  }
  auto& buy = widgets::RowButton(row, "Button_Buy", PriceText(product));
  // `position` is captured by value, since the press comes long after this call has returned. The
  // button stays enabled while the store is not ready.
  DisableIfUnavailable(buy.OnClick(*this, [this, position] { OnPressPurchaseButton(position); }), product);
  AddMark(row, coins.mark);
}

void PopupShopCoin::StackRows() {
  float length = kRowGap;
  for (Node* row : rectContent->Children()) {
    // Rows may differ in height, so each is placed by its own half height below the running
    // length. A row 190 high comes first at -(12 + 95) = -107 and takes the length to 214; a next
    // row 100 high lands at -264, and the content ends at 326.
    row->SetAnchor(Anchor::kTop).SetLocalPosition({0, -length - row->Size().y / 2});
    length += row->Size().y + kRowGap;
  }
  rectContent->SetSize({0, length});
}

}  // namespace plosk
