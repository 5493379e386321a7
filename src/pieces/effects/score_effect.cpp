/*
 * Shows a won score as a row of digit pictures that rises, then fades. SetScoreEffect spawns the
 * effect for a fixed time, picks its parent and scale, and measures the room above it;
 * StartScoreEffect then sets the digits and starts the tweens. The parent has to be set first,
 * because the rise is added to the local position.
 */
#include "pieces/effects/score_effect.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "engine/drawing/camera.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/piece_colors.hpp"

namespace plosk {
namespace {

constexpr float TweenTimeValue = 1.2f;
constexpr float TweenPosYValue = 60;
constexpr float kFadeInTime = .1f;
constexpr float kFadeTime = .4f;
constexpr float kDigitPitch = 19;
constexpr int kBigScore = 2000;
constexpr float kHalfDigitHeight = 16;

// How far a number may rise from `from` and still end inside the board's frame, below the top of its column.
float RiseFrom(Vec2 from, float scale) {
  // Without a board, or away from its slots, there is no frame to respect and the full rise is
  // used.
  const BoardManager* board = BoardManager::main.Get();
  const Slot* cell = board ? board->GetSlotAt(from) : nullptr;
  if (!cell) return TweenPosYValue;
  // The climb stops at the first missing slot, so a gap in the column counts as its top.
  int top = cell->y;
  while (board->GetSlot(cell->x, top + 1)) ++top;
  const float ceiling = board->GetSlotPosition(cell->x, top).y + BoardManager::slotoffset / 2;
  // The lower bound of 0 keeps a number that is already too high from moving down.
  return std::clamp(ceiling - kHalfDigitHeight * scale - from.y, 0.f, TweenPosYValue);
}

}  // namespace

ScoreEffect::ScoreEffect() {
  for (Ref<Image>& digit : ImageScoresDigit) digit = node.AddChild("Digit").Add<Image>();
}

void ScoreEffect::SetScoreEffect(int score, Vec2 pos, int colorId) {
  Node& effect = SpawnStringEffect::SpawnFor(TweenTimeValue, SpawnStringEffectType::ScoreEffect, pos);
  if (GameMain::main->GameEffectCamera) effect.SetParent(GameMain::main->GameEffectCamera->node);
  const float scale = score < kBigScore ? 1 : 1.4f;
  effect.SetScale(scale);
  effect.Require<ScoreEffect>().StartScoreEffect(score, colorId, RiseFrom(pos, scale));
}

void ScoreEffect::StartScoreEffect(int score, int colorId, float rise) {
  const std::string font = kPieceColors[IsPieceColor(colorId) ? colorId : 0].Sprite("pieces/digit") + "_";
  const std::string text = std::to_string(std::max(0, score));
  // At least 1, since a score of 0 or less is written as "0"; so `shown - 1` below cannot wrap
  // around.
  const size_t shown = std::min(text.size(), ImageScoresDigit.size());
  for (size_t place = 0; place < ImageScoresDigit.size(); ++place) {
    Image& digit = *ImageScoresDigit[place];
    digit.SetSprite(place < shown ? font + text[text.size() - 1 - place] : "");
    // Centres the row, with the units on the right: the three digits of 250 stand at 19, 0 and -19
    // from units to hundreds.
    digit.node.SetLocalX((static_cast<float>(shown - 1) / 2 - static_cast<float>(place)) * kDigitPitch);
  }
  node.LocalMoveYTo(node.LocalPosition().y + rise, TweenTimeValue).Ease(Ease::OutBack);
  // It comes in a moment late, so as not to hide the burst that earned it.
  node.SetOpacity(0).FadeTo(1, kFadeInTime).Delay(kFadeInTime);
  // Starts at 1.2 - .6 = .6 and is over at 1.0, before the effect's time of 1.2 runs out.
  node.FadeTo(0, kFadeTime).Delay(TweenTimeValue - 1.5f * kFadeTime);
}

}  // namespace plosk
