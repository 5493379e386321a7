/*
 * Animates swaps, shakes and teleports of pieces and settles what they change on the board. A swap
 * is at first only a picture: the pieces slide while their cells stay as they were, and only after
 * the slide is it decided whether they combine, trade cells or go back. Pieces can vanish during a
 * wait, so the routines check them again before using them. swaping is set during the slide, and
 * CanSwap turns down a second swap meanwhile.
 */
#include "gameloop/input/animation_assistant.hpp"

#include <numbers>

#include "ads/analytics/app_event_manager.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"
#include "pieces/combinations/bomb_mix_effect.hpp"
#include "pieces/effects/lightning.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float swapDuration = .2f;
// How far each piece steps aside to let the other pass.
constexpr float kArcHeight = .2f * BoardManager::slotoffset;

bool IsFreeToSwap(const Chip* chip) {
  const Slot* slot = chip ? chip->GetSlot() : nullptr;
  return slot && !slot->GetBlock();
}

// 1 for the swap that the board's tutorial shows, -1 for any other, 0 without a tutorial.
int TutorialMark(const Slot& from, const Slot& to) {
  const MapBoardData& board = *BoardManager::main->boardData;
  // A negative coordinate means no tutorial. The direction does not matter: with (3,4) and (4,4)
  // shown, a push either way gives 1, while (3,4) to (3,5) gives -1.
  if (std::min({board.tutorial1X, board.tutorial1Y, board.tutorial2X, board.tutorial2Y}) < 0) return 0;
  const auto isShown = [&](const Slot& slot) {
    return (slot.x == board.tutorial1X && slot.y == board.tutorial1Y) ||
           (slot.x == board.tutorial2X && slot.y == board.tutorial2Y);
  };
  return isShown(from) && isShown(to) ? 1 : -1;
}

// The colour that a combination works on, and its second colour.
std::pair<int, int> MixColors(const Chip& a, const Chip& b) {
  // A rainbow bomb gives way to its partner's colour; with two of them, a's id comes first. With a
  // candy and no rainbow the larger id leads, so ids 2 and 4 give {4, 2} in either order.
  if (b.chipType == ChipType::RainbowBomb) return {a.id, b.id};
  if (a.chipType == ChipType::RainbowBomb) return {b.id, a.id};
  if (a.chipType == ChipType::CandyChip || b.chipType == ChipType::CandyChip)
    return {std::max(a.id, b.id), std::min(a.id, b.id)};
  return {a.id, b.id};
}

}  // namespace

// The piece that the player pushed, and its neighbour. Both keep their cells until the swap is known to count.
struct AnimationAssistant::Swap {
  Ref<Chip> a, b;
  Ref<Slot> from, to;
  Side direction;

  bool IsMix() const { return BombMixEffect::ContainsPair(a->chipType, b->chipType); }
  static bool IsAtHome(const Chip* chip, const Slot* slot) {
    return chip && slot && slot->GetChip() == chip && !chip->destroing;
  }
  // False once either piece has been taken away.
  bool IsIntact() const { return IsAtHome(a, from) && IsAtHome(b, to); }

  bool MakesMatch() const {
    BoardSnapshot board = GameMain::Snapshot();
    std::swap(board[from->Position()].piece, board[to->Position()].piece);
    return MatchAnaliz(board, from->Position()) || MatchAnaliz(board, to->Position());
  }

  void Combine() const {
    const auto [targetId, subId] = MixColors(*a, *b);
    a->HideChip(true);
    b->HideChip(true);
    BombMixEffect::Mix(a->chipType, b->chipType, to->slotForChip, from->slotForChip, targetId, subId, direction);
  }

  void PutBack() const {
    // Checked one by one: when one piece is gone, the other still has to return to its cell.
    if (IsAtHome(a, from)) a->node.SetPosition(from->node.Position());
    if (IsAtHome(b, to)) b->node.SetPosition(to->node.Position());
  }
};

bool AnimationAssistant::CanSwap(const Chip* a, const Chip* b) const {
  const GameMain& game = *GameMain::main;
  return !swaping && IsFreeToSwap(a) && IsFreeToSwap(b) && game.isPlaying && game.CanIAnimate() &&
         game.MoveCount() > 0 && !PopupManager::Instance().IsOpenPopupNow();
}

void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, Side swapDirection) {
  if (CanSwap(a, b)) Start(SwapTwoItemRoutine({a, b, a->GetSlot(), b->GetSlot(), swapDirection}));
}

Routine AnimationAssistant::SwapTwoItemRoutine(Swap swap) {
  GameMain& game = *GameMain::main;
  if (game.MoveCount() == MapData::main->moveCount) {
    AppEventManager::m_TempBox.didAreaTutorialPlay = TutorialMark(*swap.from, *swap.to);
  }
  game.EventCounter();
  game.TurnStart();
  ++game.animate;
  swaping = true;
  SoundSFX::Play(SFXIndex::BlockSwap);

  co_await Slide(swap, false);
  // If a piece was taken during the slide, the swap does not count, no mismatch is played, and
  // PutBack returns whichever piece is left.
  const bool counts = swap.IsIntact() && (swap.IsMix() || swap.MakesMatch());
  if (!counts && swap.IsIntact()) {
    SoundSFX::Play(SFXIndex::BlockMismatch);
    ++AppEventManager::m_TempBox.GameUnMatchedMoveBlockCount;
    co_await Slide(swap, true);
  }
  --game.animate;
  swaping = false;

  if (!counts) {
    if (swap.IsIntact()) swap.a->movementID = swap.b->movementID = game.GetMovementID();
    co_return swap.PutBack();
  }
  swap.IsMix() ? swap.Combine() : SwapTwoItemNow(*swap.a, *swap.b);
  game.TurnEnd();
}

// Progress runs from 0 to 1 either way; on the way back t runs from 1 to 0. The pieces bow apart
// along a half sine, widest at t = .5, and the negated height sends each around the other side. In
// a mix only the pushed piece moves, onto its waiting neighbour.
Routine AnimationAssistant::Slide(Swap swap, bool back) {
  const Vec2 aside = (swap.from->x == swap.to->x ? Vec2(1, 0) : Vec2(0, 1)) * (back ? -kArcHeight : kArcHeight);
  for (float progress = 0; progress < 1;) {
    co_await NextFrame();
    if (!swap.IsIntact()) co_return;
    // The tiny extra makes up for rounding, so twelve frames of 1/60 second reach 1 without a
    // thirteenth.
    progress = Clamp01(progress + Time().delta / swapDuration + 1e-5f);
    const float t = back ? 1 - progress : progress;
    // The sine of a float pi is not quite 0, so the last step drops the arc and lands exactly on
    // the cell.
    const Vec2 arc = progress < 1 ? aside * std::sin(t * std::numbers::pi_v<float>) : Vec2(0);
    const Vec2 posA = swap.from->node.Position(), posB = swap.to->node.Position();
    swap.a->node.SetPosition(Mix(posA, posB, t) + arc);
    if (!swap.IsMix()) swap.b->node.SetPosition(Mix(posB, posA, t) - arc);
  }
}

void AnimationAssistant::SwapTwoItemNow(Chip& a, Chip& b) {
  if (&a == &b || !IsFreeToSwap(&a) || !IsFreeToSwap(&b)) return;
  a.movementID = b.movementID = GameMain::main->GetMovementID();
  // Noted first, because once b's cell holds a, a.GetSlot() no longer tells where b has to go.
  Slot& slotA = *a.GetSlot();
  b.GetSlot()->SetChip(&a);
  slotA.SetChip(&b);
}

void AnimationAssistant::ShakeChip(Chip& chip) {
  // A hold can ask for this in every frame, and a running shake must not start over.
  if (shake.IsPlaying()) return;
  shake = Sequence(chip.node)
              .Append(chip.node.RotateTo(-10, .05f))
              .Append(chip.node.RotateTo(10, .06f).Loops(7, LoopType::Yoyo))
              .Append(chip.node.RotateTo(0, .05f));
}

Routine AnimationAssistant::TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target) {
  constexpr float kScalePerSecond = 10, kRegrowthScale = .2f;
  if (!chip->GetSlot()) co_return;
  const float fullScale = chip->node.Scale().x;
  // At scale 1 the piece shrinks in .1 seconds and regrows from .2 in .08.
  co_await chip->node.ScaleTo(0, fullScale / kScalePerSecond).Ease(Ease::Linear);
  if (!chip || !chip->GetSlot()) co_return;

  if (target && !target->GetChip()) {
    const Color color = chip->id >= 0 ? theme::kSweetColors.at(chip->id) : kWhite;
    // Drawn before SetChip, while the piece's own slot is still the starting point.
    Lightning::CreateLightning(5, chip->GetSlot()->node, target->node, color).Remove();
    target->SetChip(chip);
    chip->node.SetPosition(target->node.Position());
  }
  chip->node.SetScale(kRegrowthScale);
  co_await chip->node.ScaleTo(fullScale, (fullScale - kRegrowthScale) / kScalePerSecond).Ease(Ease::Linear);
}

}  // namespace plosk
