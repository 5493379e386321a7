/*
 * Creates chips of the various kinds and puts them into slots. The GetNew methods spawn a pooled
 * object and hand it to Place, which gives it to the slot or returns it to the pool; Unveil and
 * CountGoalObject then add what specials and goal objects need. A null result travels through
 * these helpers unchanged, so callers have to expect it. AddPowerup picks among these methods to
 * replace the chip in a cell.
 */
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "board/spawn_strings.hpp"
#include "engine/scene/pool.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"
#include "pieces/chips/candy_chip.hpp"
#include "pieces/chips/simple_chip.hpp"

namespace plosk {
namespace {

// How long a special that a combination made is safe from that combination.
constexpr float kDefaultMutekiTime = .4f;

// Null, with the object back in its pool, when there is no cell to take it.
Chip* Place(Node& object, int x, int y, std::string name) {
  // The object is already spawned at this point, so failing without the despawn would leave it in
  // the scene with no slot owning it.
  Slot* slot = BoardManager::main->GetSlot(x, y);
  if (!slot) {
    LogWarning("there is no cell at ({},{}) for {}", x, y, name);
    Pool::Despawn(object);
    return nullptr;
  }
  Chip& chip = object.Require<Chip>();
  slot->SetChip(&chip);
  object.name = std::move(name);
  return &chip;
}

Chip* PlaceColoured(Node& (*spawn)(int, Vec2), std::string_view prefix, int x, int y, Vec2 position, int id) {
  // Checked before spawning, because the id also indexes chipTypes. A bad id therefore costs no
  // pooled object.
  if (id < 0 || id >= MapData::MaxBlockColor) return nullptr;
  return Place(spawn(id, position), x, y, std::string(prefix).append(BoardManager::chipTypes[id]));
}

Chip* Unveil(Chip* special, bool isCombination) {
  if (!special) return nullptr;
  special->ShowCreateEffect();
  // Only specials made by a combination get the grace time; the same chip from AddPowerup or a
  // refill depends on the flag its caller passes.
  if (isCombination) special->SetMutekiTime(kDefaultMutekiTime);
  return special;
}

Chip* CountGoalObject(Chip* object) {
  // Counted only after a successful Place, so an object that found no cell does not count as
  // created.
  if (object) ++GameMain::main->createdBringDownCount;
  return object;
}

}  // namespace

Chip* BoardManager::GetNewSimpleChip(int x, int y, Vec2 position) {
  return GetNewSimpleChip(x, y, position, boardData->GetRandomChip());
}

Chip* BoardManager::GetNewSimpleChip(int x, int y, Vec2 position, int id) {
  return PlaceColoured(SpawnStringBlock::GetSpawnBlockObjectSimpleChip, "Chip_", x, y, position, id);
}

Chip* BoardManager::GetNewBomb(int x, int y, Vec2 position, int id, bool isCombination) {
  return Unveil(PlaceColoured(SpawnStringBlock::GetSpawnBlockObjectSimpleBomb, "Bomb_", x, y, position, id),
                isCombination);
}

Chip* BoardManager::GetNewColorHBomb(int x, int y, Vec2 position, int id, bool isCombination) {
  return Unveil(PlaceColoured(SpawnStringBlock::GetSpawnBlockObjectHBomb, "ColorHBomb", x, y, position, id),
                isCombination);
}

Chip* BoardManager::GetNewColorVBomb(int x, int y, Vec2 position, int id, bool isCombination) {
  return Unveil(PlaceColoured(SpawnStringBlock::GetSpawnBlockObjectVBomb, "ColorVBomb", x, y, position, id),
                isCombination);
}

Chip* BoardManager::GetNewRainbowBomb(int x, int y, Vec2 position, bool isCombination) {
  Node& object = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBomb, position);
  return Unveil(Place(object, x, y, "RainbowBomb"), isCombination);
}

Chip* BoardManager::GetNewPlusMoveChip(int x, int y, Vec2 position, int id) {
  return Unveil(PlaceColoured(SpawnStringBlock::GetSpawnBlockObjectPlusMoveChip, "PMChip_", x, y, position, id), false);
}

CandyChip* BoardManager::GetNewCandyChip(int x, int y, Vec2 position, bool isCombination) {
  Node& object = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandy, position);
  // The object keeps the name it was spawned with. The cast passes null on, and also gives null if
  // the spawned chip is not a CandyChip.
  return dynamic_cast<CandyChip*>(Unveil(Place(object, x, y, object.name), isCombination));
}

Chip* BoardManager::GetBringDownChip(int x, int y, Vec2 position) {
  Node& object = SpawnStringBlock::GetSpawnBlockObjectBringDown(level->GetRandomBringDown(), position);
  return CountGoalObject(Place(object, x, y, "BringDownObject"));
}

Chip* BoardManager::GetOreoCrackerChip(int x, int y, Vec2 position) {
  Node& object = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::OreoCracker, position);
  return CountGoalObject(Place(object, x, y, "Oreo"));
}

// Replaces whatever chip the cell holds with the wanted special. An id of -1 means the colour of
// the replaced chip, or a random one if the cell was empty; kinds without a colour ignore the id.
Chip* BoardManager::AddPowerup(int x, int y, Powerup powerup, int setChipId) {
  Slot* slot = GetSlot(x, y);
  if (!slot) return nullptr;
  Chip* replaced = slot->GetChip();
  int id = setChipId;
  // Read before the old chip goes back to the pool, where its id may no longer be relied on.
  if (id == -1) id = replaced ? replaced->id : boardData->GetRandomChip();
  if (replaced) {
    // The slot lets go first, so that it never points at a chip that is back in the pool.
    slot->SetChip(nullptr);
    Pool::Despawn(replaced->node);
  }

  const Vec2 at = slot->node.Position();
  switch (powerup) {
    case Powerup::SimpleBomb: return GetNewBomb(x, y, at, id);
    case Powerup::RainbowBomb: return GetNewRainbowBomb(x, y, at);
    case Powerup::ColorHBomb: return GetNewColorHBomb(x, y, at, id);
    case Powerup::ColorVBomb: return GetNewColorVBomb(x, y, at, id);
    case Powerup::Plus5Move: return GetNewPlusMoveChip(x, y, at, id);
    case Powerup::CandyChip: return GetNewCandyChip(x, y, at);
    case Powerup::BringDownObject: return GetBringDownChip(x, y, at);
    case Powerup::OreoCracker: return GetOreoCrackerChip(x, y, at);
    case Powerup::Chameleon: {
      // A chameleon is an ordinary coloured chip that is switched over after it has been placed.
      auto* chameleon = dynamic_cast<SimpleChip*>(GetNewSimpleChip(x, y, at, id));
      if (chameleon) chameleon->SetPowerupChameleon();
      return chameleon;
    }
    // The old chip is already gone here, so an unlisted powerup leaves the cell empty.
    default: return nullptr;
  }
}

void BoardManager::SetChipPositionNextDownChip(int x, int y) {
  const Slot* slot = GetSlot(x, y);
  const Slot* next = slot ? slot->GetNearSlotDropDown() : nullptr;
  if (!next) return;
  Chip* chip = slot->GetChip();
  const Chip* ahead = next->GetChip();
  // Only a chip that is itself moving can be followed; behind a resting one this chip keeps its
  // place.
  if (!chip || !ahead || !ahead->move) return;
  // One slotoffset behind the chip ahead, measured against the drop direction, so that the two
  // fall as a column without overlap or gap.
  chip->FallBehind(*ahead, ahead->node.Position() - SideVector(SideOf(slot->dropDirection)) * slotoffset);
}

Node& BoardManager::GetNewFruitBoxDragLine(Vec2 from, Vec2 to) {
  // Normalizing a zero vector would divide by zero, so equal points give no direction and the line
  // stays at `from`.
  const Vec2 direction = SamePosition(from, to) ? Vec2(0) : glm::normalize(to - from);
  // The picture stands upright, and looks the same either way up.
  const float turn = direction.x == 0 ? 0 : AngleOf(direction) - 90;
  // Half a slotoffset from the start puts the picture on the border between two neighbouring
  // cells. An angle of 30 becomes a turn of -60.
  return ContentAssistant::main->GetItem("DragLine", from + direction * slotoffset / 2.f, turn);
}

}  // namespace plosk
