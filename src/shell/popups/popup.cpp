/*
 * Gives dialogs their shared life: Open copies the options in, the start or enable hook launches
 * the opening animation, and the event handlers close the popup through PopupManager and call
 * back. StartPopupTween scales the popup in, finds the longest delay among the shown parts, and
 * StartTweeningObjects then schedules buttons, parts, close buttons and list entries from it,
 * along with their sounds.
 */
#include "shell/popups/popup.hpp"

#include <cmath>

#include "engine/memory/fixed_list.hpp"
#include "engine/services/wall_clock.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr float kPopTime = .3f;
constexpr float kStagger = .1f;
// Parts wait for the popup itself to be most of the way in.
constexpr float kScaleInLead = .2f;

bool IsShown(const Node* part) { return part && part->IsActive(); }

}  // namespace

Popup::Popup() : PopupOpenDateTime(Clock().Now()) {}

// Must run before SoundPlayShow, which decides by the type stored here.
void Popup::Open(PopupType type, const PopupOptions& options) {
  m_PopupType = type;
  eventOK = options.onOK;
  eventNegative = options.onNegative;
  eventClose = options.onClose;
  holdEventOK = options.holdEventOK;
  holdEventNegative = options.holdEventNegative;
  enableBackBlockingClose = options.enableBackCloseButton;
  EnableOverlapPopup = options.enableOverlapPopup;
  DisableBackKey = options.disableBackKey;
  popupData = options.data;
}

void Popup::SoundPlayShow() {
  if (m_PopupType != PopupType::PopupRewardItems) SoundSFX::Play(SFXIndex::ZoomPopupShow);
}

void Popup::OnEventOK() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  if (!holdEventOK) PopupManager::Instance().Close(*this);
  // The callback is read from this object after Close, so Close must not free the popup on the
  // spot.
  Invoke(eventOK);
}

void Popup::OnEventNegative() {
  if (!holdEventNegative) PopupManager::Instance().Close(*this);
  Invoke(eventNegative);
}

void Popup::OnEventClose() {
  SoundSFX::Play(SFXIndex::PopupHideAfterClick);
  PopupManager::Instance().Close(*this);
  Invoke(eventClose);
}

void Popup::OnPopupStart() {
  // A DontDestroy popup is only deactivated on closing and starts just once, so its animation
  // hangs on OnPopupEnable instead; the opposite tests keep the first opening from animating
  // twice.
  if (!DontDestroy) StartPopupTween();
}

void Popup::OnPopupEnable() {
  if (DontDestroy) StartPopupTween();
}

void Popup::StartPopupTween() {
  PopupOpenDateTime = Clock().Now();
  if (ShowOpenCloseTweenEffect) ScaleIn();
  tweeningMaxDelay = 0;
  // Hidden parts don't count, or the later stages would wait for something nobody sees.
  // StartTweeningObjects needs the result, so it comes last.
  for (const TweeningPopupObject& part : tweeningObjects) {
    if (IsShown(part.obj)) tweeningMaxDelay = std::max(tweeningMaxDelay, part.delay);
  }
  StartTweeningObjects();
}

void Popup::ScaleIn() {
  Time().targetFrameRate = GlobalSetting::FPS;
  // Read before the scale is set to 0, as it is the target of the tween.
  const Vec2 orgScale = node.Scale();
  node.SetScale(0).ScaleTo(orgScale, tweenTimeToOpen).Ease(Ease::OutBack).OnComplete([] {
    // The full frame rate is kept for the animation; afterwards only the game scene drops to the
    // low one.
    if (SceneControlManager::Instance().CurrentSceneType == SceneType::Game)
      Time().targetFrameRate = GlobalSetting::LOW_FPS;
  });
}

void Popup::StartTweeningObjects() {
  const auto pop = [this](Node* part, float duration, float delay) {
    if (IsShown(part)) TweenScaleObject(*part, duration, delay);
  };
  // The close buttons' chime falls on the second list part's: the same clip twice at once is one loud click.
  FixedList<std::pair<float, SFXIndex>, 32> chimed;
  const auto chime = [this, &chimed](float delay, SFXIndex sound) {
    const auto same = [&](const auto& other) { return other.second == sound && std::abs(other.first - delay) < 1e-4f; };
    if (std::ranges::any_of(chimed, same)) return;
    // Once the list is full, further sounds still play but are no longer checked against.
    if (chimed.size() < 32) chimed.push_back({delay, sound});
    SoundSFX::PlayCapDelay(*this, delay, sound);
  };

  for (Node* part : DefaultTweeningButtons) pop(part, kPopTime, 0);
  if (!DefaultTweeningButtons.empty()) SoundSFX::PlayCap(SFXIndex::PopupOpenEffectLow);

  for (const TweeningPopupObject& part : tweeningObjects) pop(part.obj, part.duration, part.delay);
  if (!tweeningObjects.empty()) chime(tweeningObjects.front().delay, SFXIndex::PopupOpenEffectMid);

  // With a longest delay of .25 the close buttons pop at .35 and chime at .45. With no extra list
  // delay, the second list part also falls on .45, and its chime is dropped if the sound is the
  // same.
  const float lastStage = tweeningMaxDelay + kStagger;
  for (Node* part : CloseTweeningButtons) pop(part, kPopTime, lastStage);
  if (!CloseTweeningButtons.empty()) chime(lastStage + kStagger, SFXIndex::PopupOpenEffectHigh);

  for (float delay = lastStage + listTweenObjectsDelay; Node * part : ListTweenObjects) {
    // A hidden entry takes up no time: the next shown one gets its slot.
    if (!IsShown(part)) continue;
    pop(part, kPopTime, delay);
    chime(delay, part == ListTweenObjects.back() ? SFXIndex::PopupOpenEffectLow : SFXIndex::PopupOpenEffectHigh);
    delay += kStagger;
  }
}

void Popup::TweenScaleObject(Node& obj, float duration, float delay) {
  // The scale is remembered the first time a part is animated. Reading it again on a reopening
  // could catch the part at 0 or halfway through a tween, and it would stay that small.
  const auto known = std::ranges::find_if(dicTweeningBaseScale, [&](const auto& entry) { return entry.first == &obj; });
  const Vec2 scale =
      (known != dicTweeningBaseScale.end() ? *known : dicTweeningBaseScale.emplace_back(obj, obj.Scale())).second;
  obj.SetScale(0)
      .ScaleTo(scale, duration)
      .Ease(Ease::OutBack)
      .Delay(delay + (ShowOpenCloseTweenEffect ? kScaleInLead : 0));
}

void Popup::ChangeLayout(PopupLayout::LayoutType type) {
  // Everything is hidden before anything is shown, so a node listed under several layout types
  // ends up active if one of them matches.
  for (const Ref<Node>& obj : layoutObjects) obj->SetActive(false);
  for (const auto& [layoutType, obj, place] : layouts) {
    if (layoutType != type) continue;
    obj->SetActive(true);
    if (place != glm::vec4(0)) obj->SetLocalPosition({place.x, place.y}).SetSize({place.z, place.w});
  }
}

}  // namespace plosk
