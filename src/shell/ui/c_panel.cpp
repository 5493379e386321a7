/*
 * Shows and hides a panel by sampling Animator clips frame by frame, and holds a shared count
 * while a clip runs.
 */
#include "shell/ui/c_panel.hpp"

#include "engine/clips/animator.hpp"

namespace plosk {

void CPanel::SetActive(bool a) {
  // During its hide clip the node is still active but counts as hidden, so a call to show it again
  // gets through.
  const bool hiding = !currentClip.empty() && currentClip == hide;
  if ((node.IsActive() && !hiding) == a) return;
  EndClip();
  const std::string& clip = a ? show : hide;
  // With a hide clip the node stays active until TickClip reaches the clip's end.
  node.SetActive(a || (!clip.empty() && node.IsActiveInHierarchy()));
  if (!clip.empty() && node.IsActiveInHierarchy()) BeginClip(clip);
}

void CPanel::BeginClip(const std::string& clip) {
  node.Require<Animator>().Sample(clip, clipTime = 0);
  currentClip = clip;
  counted = uiAnimation.Take();
}

void CPanel::EndClip() {
  currentClip.clear();
  counted.reset();
}

void CPanel::TickClip() {
  if (currentClip.empty()) return;
  auto& animator = node.Require<Animator>();
  animator.Sample(currentClip, clipTime += Time().unscaledDelta);
  if (clipTime < animator.Length(currentClip)) return;
  if (currentClip == hide) node.SetActive(false);
  EndClip();
}

}  // namespace plosk
