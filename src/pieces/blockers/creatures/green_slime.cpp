/*
 * Grows a colony of slime over neighbouring pieces. The parent enters itself in the board's
 * listSlime; Breeding starts Breed, which searches outward from the parent's cell through the
 * children's cells, picks one contact and puts a new child there. A hit that stuns the parent or
 * breaks a child linked to it clears CanBreeding, and the next Breed sets it again and ends early.
 */
#include "pieces/blockers/creatures/green_slime.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/slot_gravity.hpp"
#include "board/spawn_strings.hpp"
#include "engine/core/random.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr float kStrainTime = .5f;
constexpr float kOozeTime = .667f;

}  // namespace

void GreenSlimeParent::Initialize() {
  HoldSlot();
  BoardManager::main->listSlime.emplace_back(this);
}

void GreenSlimeParent::BlockCrush(int, int) {
  if (!FeelsCrush() || looksStunned) return;
  CanBreeding = false;
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  SoundSFX::PlayCapDelay(*this, .167f, SFXIndex::GreenSlimeParentStun);
  LookStunned();
}

void GreenSlimeParent::CrushByBooster(BoosterType booster) {
  if (booster != BoosterType::Hammer) return;
  isCrushed = true;
  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentHit);
  LookDead();
}

// Walks the colony depth first. A cell with a piece and no block becomes a contact, while a
// child's cell is entered once, since searched remembers it; that ends the recursion where the
// colony loops back on itself. Children are told by blockType alone, so touching children of
// another parent are walked too.
void GreenSlimeParent::FindContacts(Slot& from, std::vector<Slot*>& searched, std::vector<Contact>& contacts) {
  for (const Side side : Utils::straightSides) {
    Slot* cell = BoardManager::main->GetNearSlot(from.x, from.y, side);
    if (!cell) continue;
    const BlockInterface* block = cell->GetBlock();
    if (!block && cell->GetChip()) {
      contacts.push_back({from, cell});
    } else if (block && block->blockType == IBlockType::GreenSlimeChild && std::ranges::count(searched, cell) == 0) {
      FindContacts(*searched.emplace_back(cell), searched, contacts);
    }
  }
}

Routine GreenSlimeParent::Breed() {
  if (isCrushed || !std::exchange(CanBreeding, true)) co_return;
  // Lives in the coroutine, so every later co_return releases the pause as well.
  const Interlude interlude;
  co_await Recover(.333f);

  std::vector<Slot*> searched;
  std::vector<Contact> contacts;
  FindContacts(*slot, searched, contacts);
  if (contacts.empty()) co_return;
  const Contact contact = Random().Pick(contacts);

  SoundSFX::PlayCap(SFXIndex::GreenSlimeParentBreed);
  Pose("Breed");
  co_await Seconds(kStrainTime);
  SoundSFX::PlayCapDelay(*this, .3f, SFXIndex::GreenSlimeMake);
  SpawnStringEffect::SpawnFor(kOozeTime, SpawnStringEffectType::GreenSlimeParentBreed, contact.from->node.Position())
      .MoveTo(contact.to->node.Position(), kOozeTime)
      .Ease(Ease::InOutCubic);
  co_await Seconds(kOozeTime);

  // The cell was free when picked, but .5 + .667 seconds have passed since. If a block lies there
  // by now, this growth is dropped.
  if (contact.to->GetBlock()) co_return;
  auto& child = static_cast<GreenSlimeChild&>(
      BoardManager::main->PutBlock(*contact.to, "Obstacle_Slime_idle", "GreenSlimeChild_"));
  // Through this link a hit on the child holds back its parent.
  child.parentSlime = this;
  child.Pose("Appear");
  SlotGravity::Reshading();
}

GreenSlimeChild::GreenSlimeChild() : Cover(kBrittle, "blockers/slime_child") {
  blockType = IBlockType::GreenSlimeChild;
}

void GreenSlimeChild::BlockCrush(int, int) {
  if (!TakeHit()) return;
  if (parentSlime) parentSlime->CanBreeding = false;
  SoundSFX::PlayCap(SFXIndex::GreenSlimeRemove);
  Break(.333f);
}

}  // namespace plosk
