#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/scene.hpp"
#include "shell/popups/popup_type.hpp"

namespace plosk {

// The base of data that is handed to a popup as it opens.
struct IPopupData {
  virtual ~IPopupData() = default;
};

// How a popup is opened, and what its three handlers lead to.
struct PopupOptions {
  // A tap on the blocker closes it.
  bool enableBackCloseButton = false;
  Action onClose;
  Action onOK;
  Action onNegative;
  // The handler calls back but leaves the popup open.
  bool holdEventOK = false;
  bool holdEventNegative = false;
  // Moves the blocker to directly behind this popup.
  bool enableOverlapPopup = false;
  bool disableBackKey = false;
  // Shows the blocker; otherwise it stays as it is.
  bool enableBlocking = true;
  std::shared_ptr<IPopupData> data;
};

struct TweeningPopupObject {
  Ref<Node> obj;
  float duration = .26f;
  float delay = .25f;
};

struct PopupLayout {
  enum class LayoutType {
    None,
    Logout_NoFreeLife_NotFullLife,
    Logout_NoFreeLife_FullLife,
    Logout_FreeLife_NotFullLife,
    Logout_FreeLife_FullLife,
    Login_NoFreeLife_NotFullLife,
    Login_NoFreeLife_FullLife,
    Login_FreeLife_NotFullLife,
    Login_FreeLife_FullLife,
  };
  LayoutType type;
  Ref<Node> obj;
  // Position, then size; all zero leaves both alone.
  glm::vec4 posAndScale{0};
};

// The base of every dialog: its OK, negative and close handlers, and the staged way in which it appears.
class Popup : public Component {
 public:
  Popup();

  // Called by the manager, before the popup's first frame.
  virtual void Open(PopupType type, const PopupOptions& options);
  virtual void SoundPlayShow();
  virtual void SoundPlayHide() {}
  // Each closes the popup first and then calls back.
  virtual void OnEventOK();
  virtual void OnEventNegative();
  virtual void OnEventClose();

  // Before the first frame, and at each activation. One of the two starts the opening animation.
  virtual void OnPopupStart();
  virtual void OnPopupEnable();

  void StartPopupTween();
  void StartTweeningObjects();
  // Hides a part, and pops it back to its own scale after the delay.
  void TweenScaleObject(Node& obj, float duration, float delay);

  void ChangeLayout(PopupLayout::LayoutType type);
  void SetLayout(PopupLayout::LayoutType type, Node& obj, glm::vec4 posAndScale) {
    layouts.push_back({type, obj, posAndScale});
  }

  // --- Set as it opens ---
  PopupType m_PopupType = PopupType::PopupNone;
  Action eventOK;
  Action eventNegative;
  Action eventClose;
  bool holdEventOK = false;
  bool holdEventNegative = false;
  bool enableBackBlockingClose = false;
  bool EnableOverlapPopup = false;
  bool DisableBackKey = false;
  std::shared_ptr<IPopupData> popupData;
  DateTime PopupOpenDateTime;

  // --- Set by its template ---
  bool UseClosingByBlocker = true;
  // Closing only deactivates it.
  bool DontDestroy = false;
  // Closing raises the manager's closed event.
  bool IsCloseEvent = false;
  bool ShowOpenCloseTweenEffect = true;
  float tweenTimeToOpen = .4f;
  // The stages of the opening, in order: at once; each at its own time; then the last two, the list one by one.
  std::vector<Ref<Node>> DefaultTweeningButtons;
  std::vector<TweeningPopupObject> tweeningObjects;
  std::vector<Ref<Node>> CloseTweeningButtons;
  std::vector<Ref<Node>> ListTweenObjects;
  float listTweenObjectsDelay = 0;
  std::vector<Ref<Node>> layoutObjects;

  void OnStart() final { OnPopupStart(); }
  void OnEnabled() final { OnPopupEnable(); }

 private:
  void ScaleIn();

  float tweeningMaxDelay = 0;
  std::vector<std::pair<Ref<Node>, Vec2>> dicTweeningBaseScale;
  std::vector<PopupLayout> layouts;
};

}  // namespace plosk
