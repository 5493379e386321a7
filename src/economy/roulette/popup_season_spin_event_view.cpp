/*
 * Lays out the discount roulette as a tree of nodes on one card. BuildView calls BuildWheel early
 * on, and both store references in the popup's fields, through which the other methods can show,
 * hide or rewrite what is placed here. The retry button, the struck-out price and the discount
 * rosette are built hidden, as they have nothing to say until a spin has been made. The pack and
 * the season must be set beforehand, since texts, goods and image names are read from them on the
 * spot.
 */
#include "economy/economy_widgets.hpp"
#include "economy/roulette/popup_season_spin_event.hpp"

namespace plosk {
namespace {

constexpr Vec2 kCardSize{596, 800};
constexpr Vec2 kWheelAt{0, 140};
constexpr Vec2 kButtonSize{250, 84};
constexpr float kButtonRow = -324;
// The full price, struck out once a spin has set a discount, sits above the price that it was cut to.
constexpr Vec2 kFullPriceAt{136, kButtonRow + kButtonSize.y / 2 + 20};

}  // namespace

void PopupSeasonSpinEvent::BuildView() {
  Node& card = theme::Card(*this, {.title = "SEASON_SPIN_EVENT_TITLE",
                                   .size = kCardSize,
                                   .at = {0, -56},
                                   .ribbonWidth = theme::WidestRibbon(kCardSize.x)});
  objCloseButton = card.Find("Close")->SetActive(false);
  BuildWheel(card);
  TextEventRemainTime = widgets::Countdown(card, {-206, 316}, {140, 34});
  TextDescription =
      theme::Label(card, {.key = "SEASON_SPIN_EVENT_DESC", .at = {0, -96}, .box = {520, 50}, .look = theme::Plain(28)});

  std::vector<RewardItemData> goods = pack.rewardItemDatas;
  // The insert works on a copy, so the coins that lead the row do not become part of the pack
  // itself. With a first-visit pack from PackFor the row has four entries, 3 coins and three
  // boosters; a later pack gives eight.
  goods.insert(goods.begin(), {ServerItemIndex::Coin, pack.rewardCoin});
  objGoods = theme::Well(card, {0, -186}, {536, 118});
  widgets::ItemRow(*objGoods, goods, {0, 8}, 516, 84);

  constexpr Vec2 kLeft{-136, kButtonRow};
  objFirstSpin = theme::Button(card, {.name = "Spin",
                                      .label = "COMMON_FREE",
                                      .icon = "ui/icon_retry",
                                      .at = kLeft,
                                      .size = kButtonSize,
                                      .flavour = theme::Flavour::Blue,
                                      .grow = theme::ButtonOptions::Grow::BothWays})
                     .OnClick(*this, &PopupSeasonSpinEvent::OnPressSpin)
                     .node;
  theme::Pulse(*objFirstSpin);
  // Shares its place, size and handler with the free spin button, so the two must not be visible
  // together.
  objRetry = theme::Button(card, {.name = "Retry", .at = kLeft, .size = kButtonSize, .flavour = theme::Flavour::Blue})
                 .OnClick(*this, &PopupSeasonSpinEvent::OnPressSpin)
                 .node.SetActive(false);
  AddImage(*objRetry, "ui/icon_retry", {.at = {-72, 4}, .size = {56, 0}});
  AddImage(*objRetry, "ui/coin", {.at = {0, 4}, .size = {52, 0}});
  TextRetryCoinCount = theme::Label(*objRetry, {.at = {62, 4}, .look = theme::Outlined(40, theme::kNight)});

  Node& buy = theme::Button(card, {.name = "BuyPack",
                                   .text = std::to_string(pack.saleCoin),
                                   .icon = "ui/coin",
                                   .at = {136, kButtonRow},
                                   .size = kButtonSize})
                  .OnClick(*this, &PopupSeasonSpinEvent::OnPressBuyItem)
                  .node;
  TextDiscountSaleCoin = buy.GetInChildren<Text>();
  TextSaleCoin = theme::Label(
      card,
      {.name = "FullPrice", .text = std::to_string(pack.saleCoin), .at = kFullPriceAt, .look = theme::Outlined(28)});
  // The strike is a child of the price label, so showing or hiding the label's node takes the line
  // with it.
  AddImage(TextSaleCoin->node.SetActive(false), "ui/white", {.size = {62, 5}, .color = theme::kSweetColors[0]})
      .node.SetRotation(14);
}

void PopupSeasonSpinEvent::BuildWheel(Node& card) {
  rouletteBody = AddImage(card, fmt::format("shop/wheel_{}", season.look), {.name = "Wheel", .at = kWheelAt}).node;
  TextLook look = theme::Outlined(28, theme::kNight);
  look.wrap = true;
  // Out towards the rim, where a slot is wide enough for "-100 %" on one line.
  for (int slot = 0; slot < roulette::kSlots; ++slot) {
    // Slots stand 45 degrees apart: slot 2 is turned by -90 and reads 50. The index is the one
    // that SlotAt returns, so labels in another order would show a discount that was not drawn.
    Node& spoke = rouletteBody->AddChild("Slot").SetRotation(-360.f * slot / roulette::kSlots);
    theme::Label(
        spoke,
        {.text = widgets::PercentOff(roulette::kDiscounts[slot]), .at = {0, 134}, .box = {108, 76}, .look = look});
  }
  // The emblem and the pointer hang on the card and not on rouletteBody, so turning the wheel
  // leaves them still.
  AddImage(card, season.Emblem(), {.at = kWheelAt, .size = {100, 0}});
  selectBar =
      AddImage(card, "shop/pointer", {.name = "Pointer", .at = kWheelAt + Vec2(0, 200)}).node.SetPivot({.5f, .7f});
  TextDiscountTicket = widgets::Rosette(card, {200, 0}, 150, "");
  // Hides the text's parent, because hiding the text alone would leave an empty rosette.
  TextDiscountTicket->node.Parent()->SetActive(false);
}

}  // namespace plosk
