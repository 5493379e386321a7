/*
 * Builds the slot machine's card: reels, gauge, buttons, countdown and pay table. BuildView runs
 * once, from the constructor, and fills the references that the popup's other methods use without
 * a check. The pay table comes from the server's rows: Prizes reads them, one of two functions
 * turns them into cells, and BuildPayTable lays the cells out. Halloween gets one cell for each
 * distinct prize, while the Saint Patrick machine gathers prizes into rows that can light up.
 */
#include "economy/economy_widgets.hpp"
#include "economy/slots/popup_slot_game.hpp"

namespace plosk {
namespace {

constexpr size_t kPrizesInARow = 6, kMostPrizes = 2 * kPrizesInARow;
constexpr Vec2 kCardSize{596, 800};

// least starts from most.value, so most has to be declared first; a cell made from a prize of 20
// coins spans 20 to 20. The row stays empty for a cell that does not light.
struct PayCell {
  // The most that it pays, and the least, for a row of several amounts.
  RewardItemData most;
  int least = most.value;
  std::optional<size_t> row;
};

// The same item and amount can come in twice, once from each prize table. unique drops only equal
// neighbours, so the sort has to come first.
std::vector<PayCell> PrizeCells(std::vector<RewardItemData> prizes) {
  const auto order = [](RewardItemData prize) { return std::pair(prize.item_index, prize.value); };
  std::ranges::sort(prizes, {}, order);
  prizes.erase(std::ranges::unique(prizes, {}, order).begin(), prizes.end());
  std::vector<PayCell> cells;
  for (const RewardItemData prize : prizes) cells.push_back({.most = prize});
  return cells;
}

// Folds the prizes that share a pay row into one cell. Coins of 15 and 50 both belong to row 1:
// the first sets least and most to 15, the second raises most to 50, and the table shows x15-50.
std::vector<PayCell> SaintPatrickCells(const std::vector<RewardItemData>& prizes) {
  std::array<std::optional<PayCell>, kSaintPatrickPayRows> rows;
  std::vector<RewardItemData> unlit;
  for (const RewardItemData prize : prizes) {
    const std::optional<size_t> row = SaintPatrickPayRow(prize);
    if (!row) {
      unlit.push_back(prize);
      continue;
    }
    std::optional<PayCell>& cell = rows.at(*row);
    if (!cell) cell = PayCell{.most = prize, .row = row};
    cell->least = std::min(cell->least, prize.value);
    cell->most.value = std::max(cell->most.value, prize.value);
  }
  std::vector<PayCell> cells;
  // Walking the array keeps the cells in the order of the pay rows, whatever the server's order,
  // and skips rows without a prize.
  for (const auto& cell : rows) {
    if (cell) cells.push_back(*cell);
  }
  // The prizes that no row stands for are paid all the same, so they are shown after the rows.
  std::ranges::copy(PrizeCells(std::move(unlit)), std::back_inserter(cells));
  return cells;
}

}  // namespace

void PopupSlotGame::BuildView() {
  const std::string look = IsHalloween() ? "halloween" : "clover";
  // "Lucky Reels" is long in some languages: the ribbon takes the room beside the close button.
  Node& card = theme::Card(
      *this,
      {.title = "SLOT_TITLE", .size = kCardSize, .at = {0, -56}, .ribbonWidth = theme::WidestRibbon(kCardSize.x)});
  ObjView = card;

  ObjLucySlotMachine = theme::Rays(card, {0, 190}, 620);
  ObjLucySlotMachine->SetSiblingIndex(0);
  Node& machine = AddImage(card, "shop/machine_" + look, {.name = "Machine", .at = {0, 190}}).node;
  constexpr std::array kAtRest{ServerItemIndex::BoosterHammer, ServerItemIndex::Coin,
                               ServerItemIndex::BoosterCandyPack};
  // The reels stand at x -148, 0 and 148. Left to right is also the order in which Spin hands out
  // the symbols and ShowResult stops the reels. A symbol at rest has to be on kReelStrip, or the
  // reel finds no place for it.
  for (float x = -148; const ServerItemIndex symbol : kAtRest) {
    slotGameReels.emplace_back(machine.AddChild("Reel", {x, 0}).SetSize({136, 200}).Add<SlotGameReel>(symbol));
    x += 148;
  }
  ObjReelMatchEffect =
      AddImage(machine, "fx/glow", {.name = "Match", .size = {620, 190}, .color = theme::kGold.WithAlpha(.6f)}).node;
  theme::Twinkles(*ObjReelMatchEffect, {0, 0}, {420, 120});
  // Hidden until ShowResult turns it on for .6 seconds after the reels come to rest.
  theme::Pulse(ObjReelMatchEffect->SetActive(false), .2f, .15f);
  for (const float side : {-1.f, 1.f})
    widgets::Sway(AddImage(machine, "shop/emblem_" + look, {.at = {side * 244, -118}, .size = {104, 0}}).node,
                  side * 7);

  sliderLuckyGauge = theme::Gauge(card, {-14, -2}, {340, 36});
  sliderLuckyGauge->SetRange(0, MAX_LUCKY_GAUGE);
  textLucyGaugeValue = theme::Label(sliderLuckyGauge->node, {.look = theme::Outlined(24)});
  AddImage(card, "ui/star", {.at = {160, 0}, .size = {60, 0}});
  BuildPayTable(card);

  // Side by side on the Saint Patrick machine, as its paid spin stays in sight. "Free" is long in some languages:
  // alone, its button grows to the word; beside the paid spin there is no room for that, and the spin's icon stands on
  // the button's corner instead, leaving the word the button's width.
  const bool alone = IsHalloween();
  // Side by side, the centres are 280 apart and each button is 264 wide, which leaves a gap of 16.
  const Vec2 buttonSize(alone ? 300 : 2 * kButtonsApart - 16, 96);
  ObjButtonFreeSpin = theme::Button(card, {.name = "FreeSpin",
                                           .label = "COMMON_FREE",
                                           .icon = alone ? "ui/icon_retry" : "",
                                           .at = kButtonsAt,
                                           .size = buttonSize,
                                           .grow = theme::ButtonOptions::Grow::BothWays})
                          .OnClick(*this, &PopupSlotGame::OnEventFreeSpin);
  if (!alone) {
    // Measured from the button's centre, the left edge is at -132, so the sticker's centre lies 12
    // inside it, at -120.
    Node& sticker = AddImage(ObjButtonFreeSpin->node, "ui/badge",
                             {.name = "Sticker", .at = {12 - buttonSize.x / 2, 30}, .size = {58, 58}})
                        .node;
    AddImage(sticker, "ui/icon_retry", {.size = {38, 38}});
  }
  theme::Pulse(ObjButtonFreeSpin->node);
  ObjButtonSpin = theme::Button(card, {.name = "Spin",
                                       .text = std::to_string(ServerDataSlotEvent::costCoin),
                                       .at = kButtonsAt,
                                       .size = buttonSize,
                                       .flavour = theme::Flavour::Gold})
                      .OnClick(*this, &PopupSlotGame::OnEventSpin);
  AddImage(ObjButtonSpin->node, "ui/icon_retry", {.at = {-86, 4}, .size = {56, 0}});
  AddImage(ObjButtonSpin->node, "ui/coin", {.at = {56, 4}, .size = {56, 0}});
  // RefreshControls writes the time into this text and hides its parent node, not just the text,
  // when there is none to show.
  textTimer = widgets::Countdown(card, {0, -358}, {190, 36});
}

void PopupSlotGame::BuildPayTable(Node& card) {
  std::vector<PayCell> cells = IsHalloween() ? PrizeCells(Prizes()) : SaintPatrickCells(Prizes());
  // min keeps resize from padding a short list with empty cells; a long one is cut to the two rows
  // that fit.
  cells.resize(std::min(cells.size(), kMostPrizes));

  Node& well = theme::Well(card, {0, -132}, {528, 192});
  for (size_t i = 0; i < cells.size(); ++i) {
    // A short last row is centred by its own count. With nine cells, row 1 holds three, so cell 6
    // gets x (0 - 1) * 84 = -84 and y 48 - 88 = -40. A full row runs from -210 to 210; dividing by
    // 2.f keeps that half step.
    const size_t row = i / kPrizesInARow, inRow = std::min(kPrizesInARow, cells.size() - row * kPrizesInARow);
    const Vec2 at((i % kPrizesInARow - (inRow - 1) / 2.f) * 84, 48 - 88.f * row);
    if (cells[i].row) {
      // The highlight starts hidden and is stored with its row number, which LightPayRow compares
      // with the row just won.
      listPayTables.push_back({*cells[i].row, AddImage(well, "ui/round",
                                                       {.name = fmt::format("PayRow{}", *cells[i].row),
                                                        .at = at - Vec2(0, 4),
                                                        .size = {82, 86},
                                                        .color = theme::kGold})
                                                  .node.SetActive(false)});
    }
    Node& item = widgets::Item(well, cells[i].most, at, 68);
    // Only a cell that spans several amounts has the widget's own text replaced.
    if (cells[i].least != cells[i].most.value)
      item.GetInChildren<Text>()->Set(fmt::format("x{}-{}", cells[i].least, cells[i].most.value));
  }
}

// Takes the rows of every table_type, so the table shows what the free spin and the others pay
// together. Items that no reel shows come back from PrizeOf as None and are left out.
std::vector<RewardItemData> PopupSlotGame::Prizes() const {
  std::vector<RewardItemData> prizes;
  for (const auto& row : CommonServerDataTable::Current().Slot(event.key).SpecEventReward) {
    if (const RewardItemData prize = PrizeOf(row); prize.item_index != ServerItemIndex::None) prizes.push_back(prize);
  }
  return prizes;
}

}  // namespace plosk
