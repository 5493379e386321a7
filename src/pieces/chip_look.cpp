/*
 * Moves a piece's picture for show: the effect it appears from, the jiggle on a click and the
 * hints. Each hint is started with an event count and holds until GameMain's count differs from
 * it, so a single bump of that count ends them all. One hint raises an animator flag; the others
 * run a tween on the picture node, which is put back to rest afterwards.
 */
#include "board/spawn_strings.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/chip.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr float kClickTime = .5f;
// Dividing by baseScale.x cancels the scale that the piece's node carries, so a picture under it
// swells to 1.3 overall.
constexpr float kHintSwell = 1.3f / Chip::baseScale.x;
constexpr float kHintSwellTime = .3f;
constexpr float kHintTilt = 15;
constexpr float kHintLean = 14;

// Also ends when GameMain is gone, so a waiting hint cannot outlast the game.
auto BoardChanges(int eventCount) {
  return Until([eventCount] { return !GameMain::main || GameMain::main->eventCount != eventCount; });
}

}  // namespace

void Chip::SetVisible(bool visible) {
  if (baseBlockAnimatedObject) baseBlockAnimatedObject->SetActive(visible);
}

// The picture stays hidden while the effect plays as a child of the piece, and so follows it. A
// hold above zero also pins the piece for that long. Being destroyed ends the wait early: the
// effect is despawned, but the picture is not shown again and canMove stays false.
Routine Chip::AppearFrom(SpawnStringBlockType makeEffect, float holdSeconds, float seconds) {
  node.SetScale(baseScale);
  SetVisible(false);
  const Ref<Node> effect = SpawnStringBlock::GetSpawnBlockObject(makeEffect);
  effect->SetParent(node, Keep::Local);
  effect->SetLocalPosition({0, 0});
  if (holdSeconds > 0) {
    canMove = false;
    After(holdSeconds, [this] { canMove = !destroing; });
  }

  co_await Until([this, shown = Seconds(seconds)] { return destroing || shown.IsOver(); });
  Pool::Despawn(*effect);
  if (!destroing) SetVisible(true);
}

void Chip::OnClick() {
  if (!animator || isPlayingClickAnimation || PopupManager::Instance().CurrentPopup()) return;
  animator->SetTrigger("setClick");
  isPlayingClickAnimation = true;
  After(kClickTime, [this] { isPlayingClickAnimation = false; });
  // Ends the hint, without making the level search the unchanged board for a move again.
  GameMain::main->EventCounter();
  ++GameMain::main->shuffleOrder;
  SoundSFX::Play(SFXIndex::ClickBlock);
}

void Chip::Flashing(int eventCount) {
  if (animator) Start(FlashUntilChange(eventCount));
}

Routine Chip::FlashUntilChange(int eventCount) {
  animator->SetBool("isHint", true);
  co_await BoardChanges(eventCount);
  animator->SetBool("isHint", false);
}

void Chip::LookAtMe(int eventCount) {
  if (!baseBlockAnimatedObject) return;
  Node& pose = *baseBlockAnimatedObject;
  Sequence wiggle(pose);
  wiggle.Append(pose.ScaleTo(kHintSwell, kHintSwellTime))
      .Append(pose.RotateTo(-kHintTilt, .1f))
      .Append(pose.RotateTo(kHintTilt, .2f).Ease(Ease::InOutSine).Loops(8, LoopType::Yoyo))
      .Append(pose.RotateTo(0, .1f))
      .Append(pose.ScaleTo(1, kHintSwellTime));
  Start(PoseUntilChange(eventCount, wiggle));
}

// Six yoyo passes are three trips out and back, so the picture is at its starting point again
// before it shrinks.
void Chip::CloseToYou(int eventCount, Vec2 dir) {
  if (!baseBlockAnimatedObject) return;
  Node& pose = *baseBlockAnimatedObject;
  Sequence lean(pose);
  lean.Append(pose.ScaleTo(kHintSwell, kHintSwellTime))
      .Append(pose.LocalMoveTo(dir * kHintLean, .5f).Ease(Ease::InOutSine).Loops(6, LoopType::Yoyo))
      .Append(pose.ScaleTo(1, kHintSwellTime));
  Start(PoseUntilChange(eventCount, lean));
}

Routine Chip::PoseUntilChange(int eventCount, Tween pose) {
  co_await BoardChanges(eventCount);
  // Killed before the reset, or a tween still running could overwrite the rest pose.
  pose.Kill();
  ResetPose();
}

void Chip::ResetPose() {
  if (baseBlockAnimatedObject) baseBlockAnimatedObject->SetLocalPosition({0, 0}).SetScale(1).SetRotation(0);
}

}  // namespace plosk
