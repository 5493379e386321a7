/*
 * Puts an object to rest at its start, unless its kind loops by itself, and fires its idle trigger
 * as often as the schedule's entry asks.
 */
#include "pieces/animation_object.hpp"

#include "engine/drawing/particles.hpp"
#include "pieces/animation_controller.hpp"

namespace plosk {

void AnimationObject::RegisterIdleAnimation() {
  animator = node.Get<Animator>();
  if (aniType == IdleAnimationType::None || AnimationController::IsRegistedLoopAnimation(aniType)) return;
  if (animator && animator->Has(AnimationController::NoAnimationName)) {
    animator->Play(AnimationController::NoAnimationName);
  }
  for (Particles* particles : node.GetAllInChildren<Particles>()) particles->Stop();
}

void AnimationObject::PlayIdleAnimation(IdleAnimationType /*type*/, std::shared_ptr<AnimationProperty> prop) {
  if (animator) Start(PlayStaggered(std::move(prop)));
}

Routine AnimationObject::PlayStaggered(std::shared_ptr<AnimationProperty> prop) {
  for (int play = 0; play < prop->numOfAni; ++play) {
    // The counter is shared, so three objects first wait 0.1, 0.2 and 0.3 seconds. The first then
    // draws number 4 and plays again 0.4 seconds after its first play.
    co_await Seconds(AnimationController::AnimationTerm * static_cast<float>(++prop->aniCount));
    if (CanPlayIdle()) animator->SetTrigger(AnimationController::IdleAnimationName);
  }
}

}  // namespace plosk
