/*
 * Polls the number keys each frame and, when one is released, drives the listed animators or
 * switches a label's font.
 */
#include "shell/debug/debug_aids.hpp"

#include "engine/input/input.hpp"

namespace plosk {

void TestAnimator::OnUpdate() {
  const InputSystem& input = Input();
  for (Animator* animator : testAnimators) {
    // An empty entry is skipped, so the rest of the list still responds.
    if (!animator) continue;
    if (input.WasKeyReleased(Key::Digit1)) animator->SetTrigger("setClick");
    // Unlike the triggers, this flag is set until key 4 clears it.
    if (input.WasKeyReleased(Key::Digit2)) animator->SetBool("isHint", true);
    if (input.WasKeyReleased(Key::Digit3)) animator->SetTrigger("setBounce");
    if (input.WasKeyReleased(Key::Digit4)) animator->SetBool("isHint", false);
    if (input.WasKeyReleased(Key::Digit5) && animator->Has("Idle")) animator->Play("Idle");
  }
}

void TestPerformance::OnUpdate() {
  if (Input().WasKeyReleased(Key::Digit1)) testLabel->look.font = test[0];
  if (Input().WasKeyReleased(Key::Digit2)) testLabel->look.font = test[1];
}

void CheckPoolData::OnStart() {
  LogInfo("Start Check");
  LogInfo("End Check");
}

}  // namespace plosk
