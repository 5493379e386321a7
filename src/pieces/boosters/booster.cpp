/*
 * Builds a booster's button and shows its stock or a buy mark on it. The constructor makes the
 * glow, icon, badge and mark as children of node, and UpdateTextBoosterCount chooses between badge
 * and mark. The stock is asked of PlayerDataManager each time, so no copy here can go stale.
 */
#include "pieces/boosters/booster.hpp"

#include "playerdata/player_data_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr Vec2 kBadgePlace{32, -30};

ServerItemIndex ItemOf(BoosterType type) {
  using enum ServerItemIndex;
  // Indexed by the number of the BoosterType, so the order must match that enum. A type beyond the
  // eighth entry makes at throw.
  constexpr std::array kItems{BoosterHammer, BoosterCandyPack,   BoosterShuffle,  BoosterHBomb,
                              BoosterVBomb,  PreBoosterPlusMove, PreBoosterHBomb, PreBoosterSimpleBomb};
  return kItems.at(ToInt(type));
}

Node& BuildGlow(Node& button) {
  Node& glow = button.AddChild("Eff_Item_use").SetActive(false);
  theme::Rays(glow, {0, 0}, 190);
  theme::Pulse(AddImage(glow, "ui/circle", {.size = {110, 110}, .color = theme::kGold}).node, .06f, .4f);
  return glow;
}

Image& BuildIcon(Node& button, BoosterType type) {
  button.SetSize(AddImage(button, "ui/button_cream", {.name = "bg"}).node.Size());
  Image& icon = AddImage(button, "", {.name = "Item", .at = {0, 4}, .size = {76, 76}});
  icon.SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(ItemOf(type)));
  return icon;
}

Node& BuildBuyMark(Node& button) {
  Node& mark = AddImage(button, "ui/button_green", {.name = "Button_buy", .at = kBadgePlace, .size = {40, 42}}).node;
  AddImage(mark, "ui/icon_plus", {.at = {0, 2}, .size = {26, 26}});
  return mark;
}

}  // namespace

// Members are initialised in the order of their declaration, and buttonNumberObj is read from
// TextBoosterCount, so the class must declare TextBoosterCount first.
Booster::Booster(BoosterType type)
    : boosterType(type),
      selectEffect(BuildGlow(node)),
      itemImage(BuildIcon(node, type)),
      TextBoosterCount(theme::Badge(node, kBadgePlace)),
      buttonNumberObj(*TextBoosterCount.node.Parent()),
      buttonBuy(BuildBuyMark(node)) {
  node.name = NameOf(type);
  buttonNumberObj.name = "Button_number";
  node.Add<Button>().OnClick(*this, [this] {
    UIManager::Instance().shakeSelectedBooster = false;
    UseBooster(false);
  });
}

int Booster::Stock() const { return PlayerDataManager::Instance().GetBoosterCount(boosterType); }

void Booster::UpdateTextBoosterCount() {
  TextBoosterCount.Set(Stock());
  // A selected booster with stock shows neither badge nor mark; one without stock shows the mark,
  // selected or not.
  buttonNumberObj.SetActive(Stock() > 0 && !onSelect);
  buttonBuy.SetActive(Stock() == 0);
}

void Booster::ShowPrice(std::string label) {
  // Clears the plus sign, or an earlier price, so that repeated calls don't pile up. Whether the
  // mark is visible is still up to UpdateTextBoosterCount.
  buttonBuy.DestroyChildren();
  buttonBuy.SetSize({78, 40}).SetLocalPosition({14, -38});
  AddImage(buttonBuy, "ui/coin", {.at = {-20, 2}, .size = {30, 30}});
  theme::Label(buttonBuy,
               {.text = std::move(label), .at = {14, 2}, .box = {42, 32}, .look = theme::Outlined(22, theme::kLeaf)});
}

}  // namespace plosk
