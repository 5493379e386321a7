/*
 * Runs the three floors of a cell. A Generate call lays the layer, hidden for jelly and milk, and
 * the later calls do nothing on a cell without one. Jelly is marked as painted at once and shown
 * when its effect or flight is over. Milk spreads through flags that neighbours read:
 * `isFillSweet` lets it round a corner, `IsFilledSweet` lets it into the next cell.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "board/level_panel.hpp"
#include "board/spawn_strings.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/scene/pool.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/blockers/rock_candy.hpp"
#include "shell/layers.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kJellyPaintTime = 1.4f;
constexpr float kJellyFlightDelay = 1;
constexpr float kJellyFlightTime = 1;
constexpr float kJellyFlightHeight = 300;
constexpr float kJellySplashTime = 1.9f;

constexpr float kMilkEffectTime = 1.017f;
constexpr float kMilkHalfFillTime = .12f;
// How the inflow effect is turned, by the Side that the milk comes from.
constexpr std::array<float, 9> kInflowAngles{0, 180, 0, 90, -90, 90, 180, 0, -90};

bool IsDiagonal(Side side) { return Utils::SideOffsetX(side) != 0 && Utils::SideOffsetY(side) != 0; }

Node& ShowEffectOn(Node& cell, SpawnStringEffectType type, float seconds) {
  Node& effect = SpawnStringEffect::SpawnFor(seconds, type, cell.Position());
  effect.SetParent(cell);
  return effect;
}

}  // namespace

// --- Jelly

void Slot::GenerateJellyLayer() { jellyLayer = ContentAssistant::PutItem("JellyLayer", node).SetActive(false); }

bool Slot::CanTakeJelly() const { return jellyLayer && !isRailRoad && !IsPaintedJelly; }

void Slot::PaintJelly(bool decreaseCollect) {
  if (!CanTakeJelly()) return;
  // Set before the effect, so that a second call during its 1.4 seconds neither counts nor paints
  // the cell again.
  IsPaintedJelly = true;
  if (decreaseCollect) GameMain::main->DecreaseCollect(CollectBlockType::Jelly, false);
  ShowEffectOn(node, SpawnStringEffectType::JellyLayerMake, kJellyPaintTime).SetSorting({Layer::kFloors, 1});
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  After(kJellyPaintTime, [this] { jellyLayer->SetActive(true); });
}

bool Slot::PaintJellyFirst() {
  if (!CanTakeJelly()) return false;
  // Claims the cell now, though the drop lands two seconds later, after the delay and the flight.
  IsPaintedJelly = true;
  Start(FlyJellyIn());
  return true;
}

Routine Slot::FlyJellyIn() {
  co_await Seconds(kJellyFlightDelay);
  SoundSFX::PlayCap(SFXIndex::JellyMake);
  // The drop starts on the goal panel, which is drawn over the board.
  const Ref<Node> drop = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::JamShootPurple);
  drop->SetParent(GameMain::main->GameEffectCamera->node);

  const Vec2 start = BoardManager::levelPanel->GetCollectObjectGameCameraPosition(CollectBlockType::Jelly);
  const Vec2 target = node.Position();
  drop->SetPosition(start);
  co_await Tween(*drop, kJellyFlightTime, [=](float t) {
    // The middle point lies above the cell, so the drop comes down onto it. The scale's middle
    // point of 3 gives a peak of only 2: .25 + 1.5 + .25 at half time.
    drop->SetPosition(Utils::Bezier(t, start, target + Vec2(0, kJellyFlightHeight), target));
    drop->SetScale(Utils::Bezier(t, Vec2(1), Vec2(3), Vec2(1)));
  }).Ease(Ease::Linear);

  Pool::Despawn(*drop);
  ShowEffectOn(node, SpawnStringEffectType::JamSpreadPurple, kJellySplashTime);
  SoundSFX::PlayCap(SFXIndex::JamDrop);
  jellyLayer->SetActive(true);
  isFirstJellyComplete = true;
}

// --- Milk

void Slot::GenerateMilkLayer() { milkLayer = ContentAssistant::PutItem("MilkLayer", node).SetActive(false); }

void Slot::FillMilkTile() {
  if (milkLayer) milkLayer->SetActive(true);
}

bool Slot::CanMilkRoundCorner(Side diagonal) const {
  const auto isFilling = [this](Side side) { return Item(side) && Item(side)->isFillSweet; };
  // For the upper right corner, either the cell to the right or the one above will do.
  return isFilling(Utils::SideOffsetX(diagonal) > 0 ? Side::Right : Side::Left) ||
         isFilling(Utils::SideOffsetY(diagonal) > 0 ? Side::Top : Side::Bottom);
}

// The sides through which milk comes in for the first time. Corners count only when no straight side does.
std::vector<Side> Slot::TakeMilkInflows() {
  std::vector<Side> inflows;
  const auto take = [&](Side side) {
    // A side is handed out once, so repeated calls do not start its effect again.
    if (!fillingSide[ToInt(side)]) inflows.push_back(side);
    fillingSide.set(ToInt(side));
  };
  const auto isFull = [this](Side side) { return Item(side) && Item(side)->IsFilledSweet; };

  const MapBoardData& board = *BoardManager::main->boardData;
  if (x == board.gateEnterX && y == board.gateEnterY) take(BoardManager::GetGateDirection(x, y));
  for (Side side : Utils::straightSides) {
    if (isFull(side)) take(side);
  }
  if (!inflows.empty()) return inflows;
  for (Side side : Utils::slantedSides) {
    if (isFull(side) && CanMilkRoundCorner(side)) take(side);
  }
  return inflows;
}

void Slot::FillMilk() {
  if (IsFilledSweet || !milkLayer) return;
  // A side that opens while the cell is filling still gets its effect, though the fill is already
  // under way.
  for (Side side : TakeMilkInflows()) Start(ShowMilkInflow(side));
  // The road asks again every frame until the cell is full.
  if (milkFill.IsRunning()) return;
  // Starts even when no side let milk in, so the caller decides when the cell's turn has come.
  milkFill = Start(FillingMilk());
  Start(MarkFillBegun());
}

Routine Slot::ShowMilkInflow(Side from) {
  using enum SpawnStringEffectType;
  ShowEffectOn(node, IsDiagonal(from) ? FillingSweetMilkDiagonal : FillingSweetMilk, kMilkEffectTime)
      .SetRotation(kInflowAngles[ToInt(from)])
      .SetSorting({Layer::kFloors, 1});
  int& running = GameMain::main->fillingMilkEffectCount;
  ++running;
  co_await Seconds(kMilkEffectTime);
  // Stays at 0 if the count was reset while the effect ran.
  running = std::max(running - 1, 0);
}

Routine Slot::FillingMilk() {
  co_await Seconds(kMilkHalfFillTime);
  isHalfFilled = true;
  co_await Seconds(kMilkHalfFillTime);
  milkLayer->SetActive(true);
  IsFilledSweet = true;
  if (BoardManager::main->boardData->IsExitPosition(x, y)) BoardManager::main->StartEffectTumbleValeGateFillMilk(false);
}

Routine Slot::MarkFillBegun() {
  // Waits so that cells asked later in the same frame do not yet see the flag; the order of asking
  // then makes no difference at corners.
  co_await EndOfFrame();
  isFillSweet = true;
}

// --- Rock candy

void Slot::GenerateRockCandy(int level) {
  if (level <= 0) return;
  // A second call keeps the object and only sets its level.
  if (!rockCandy) rockCandy = ContentAssistant::PutItem("RockCandy", node).Require<RockCandy>();
  rockCandy->SetLevel(level);
}

void Slot::RockCandyCrush() {
  if (rockCandy && rockCandy->Crush()) GameMain::main->CheckRescueGingerMan(x, y);
}

void Slot::RockCandyRemove() {
  if (rockCandy) rockCandy->SetLevel(0);
}

// RockCandyRemove leaves the object in place at level 0, so its presence alone is not enough.
bool Slot::IsExistRockCandy() const { return rockCandy && rockCandy->Level() > 0; }

}  // namespace plosk
