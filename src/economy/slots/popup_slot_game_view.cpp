#include "economy/economy_widgets.hpp"
#include "economy/slots/popup_slot_game.hpp"

namespace plosk {
namespace {

constexpr size_t kPrizesInARow = 6, kMostPrizes = 2 * kPrizesInARow;

}  // namespace

void PopupSlotGame::BuildView() {
  const std::string look = IsHalloween() ? "halloween" : "clover";
  Node& card = theme::Card(*this, {.title = "SLOT_TITLE", .size = {596, 800}, .at = {0, -56}});
  ObjView = card;

  ObjLucySlotMachine = theme::Rays(card, {0, 190}, 620);
  ObjLucySlotMachine->SetSiblingIndex(0);
  Node& machine = AddImage(card, "shop/machine_" + look, {.name = "Machine", .at = {0, 190}}).node;
  constexpr std::array kAtRest{ServerItemIndex::BoosterHammer, ServerItemIndex::Coin,
                               ServerItemIndex::BoosterCandyPack};
  for (float x = -148; const ServerItemIndex symbol : kAtRest) {
    slotGameReels.emplace_back(machine.AddChild("Reel", {x, 0}).SetSize({136, 200}).Add<SlotGameReel>(symbol));
    x += 148;
  }
  ObjReelMatchEffect =
      AddImage(machine, "fx/glow", {.name = "Match", .size = {620, 190}, .color = theme::kGold.WithAlpha(.6f)}).node;
  theme::Twinkles(*ObjReelMatchEffect, {0, 0}, {420, 120});
  theme::Pulse(ObjReelMatchEffect->SetActive(false), .2f, .15f);
  for (const float side : {-1.f, 1.f})
    widgets::Sway(AddImage(machine, "shop/emblem_" + look, {.at = {side * 244, -118}, .size = {104, 0}}).node,
                  side * 7);

  sliderLuckyGauge = theme::Gauge(card, {-14, -2}, {340, 36});
  sliderLuckyGauge->SetRange(0, MAX_LUCKY_GAUGE);
  textLucyGaugeValue = theme::Label(sliderLuckyGauge->node, {.look = theme::Outlined(24)});
  AddImage(card, "ui/star", {.at = {160, 0}, .size = {60, 0}});
  BuildPayTable(card);

  constexpr Vec2 kButtonAt{0, -288}, kButtonSize{300, 96};
  ObjButtonFreeSpin =
      theme::Button(
          card,
          {.name = "FreeSpin", .label = "COMMON_FREE", .icon = "ui/icon_retry", .at = kButtonAt, .size = kButtonSize})
          .OnClick(*this, &PopupSlotGame::OnEventFreeSpin);
  theme::Pulse(ObjButtonFreeSpin->node);
  ObjButtonSpin = theme::Button(card, {.name = "Spin",
                                       .text = std::to_string(ServerDataSlotEvent::costCoin),
                                       .at = kButtonAt,
                                       .size = kButtonSize,
                                       .flavour = theme::Flavour::Gold})
                      .OnClick(*this, &PopupSlotGame::OnEventSpin);
  AddImage(ObjButtonSpin->node, "ui/icon_retry", {.at = {-86, 4}, .size = {56, 0}});
  AddImage(ObjButtonSpin->node, "ui/coin", {.at = {56, 4}, .size = {56, 0}});
  textTimer = widgets::Countdown(card, {0, -358}, {190, 36});
}

void PopupSlotGame::BuildPayTable(Node& card) {
  std::vector<std::pair<ServerItemIndex, int>> prizes;
  for (const auto& row : CommonServerDataTable::Current().Slot(event.key).SpecEventReward) {
    const auto [item, amount] = PrizeOf(row);
    if (item != ServerItemIndex::None) prizes.emplace_back(item, amount);
  }
  std::ranges::sort(prizes);
  prizes.erase(std::unique(prizes.begin(), prizes.end()), prizes.end());
  prizes.resize(std::min(prizes.size(), kMostPrizes));

  Node& well = theme::Well(card, {0, -132}, {528, 192});
  for (size_t i = 0; i < prizes.size(); ++i) {
    const size_t row = i / kPrizesInARow, inRow = std::min(kPrizesInARow, prizes.size() - row * kPrizesInARow);
    const Vec2 at((i % kPrizesInARow - (inRow - 1) / 2.f) * 84, 48 - 88.f * row);
    const RewardItemData prize{prizes[i].first, prizes[i].second};
    listPayTables.push_back(
        {prize, AddImage(well, "ui/round", {.at = at - Vec2(0, 4), .size = {82, 86}, .color = theme::kGold})
                    .node.SetActive(false)});
    widgets::Item(well, prize, at, 68);
  }
}

}  // namespace plosk
