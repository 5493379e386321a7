/*
 * Keeps the open popups in a list whose last entry is the top one, and a queue of requests that
 * wait for that list to empty. Open builds a popup from its template, pushes it and starts it,
 * while Add does so only when nothing is open and queues otherwise. Closing runs through Remove,
 * and once the last popup has gone, Close starts the next waiting one. ArrangeStack has to follow
 * a change of the list, because it derives the blocker's place, the shading and the touch state
 * from it.
 */
#include "shell/popups/popup_manager.hpp"

#include "shell/layers.hpp"
#include "shell/popups/popup_common.hpp"
#include "shell/popups/ui_tween_list.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr Color kCoveredTint = Color::Rgb(0x6f6488);

bool HasTemplate(PopupType type) {
  if (Templates::Current().Find(NameOf(type))) return true;
  LogError("Popup prefab is null : {}", NameOf(type));
  return false;
}

}  // namespace

// ParentPopupGroup is declared before ObjBackBlocking in the class and so is initialised first;
// the veil is built inside it.
PopupManager::PopupManager()
    : ParentPopupGroup(theme::Canvas(node, "Popups", Depth::kPopups)),
      ObjBackBlocking(theme::Veil(ParentPopupGroup).node) {
  ObjBackBlocking.SetActive(false).name = "Blocker";
  ObjBackBlocking.Add<Button>()
      .OnClick(*this,
               [this] {
                 if (blockerTapCloses) OnPressBlocker();
               })
      .reacts = false;
}

Popup* PopupManager::CurrentPopup() const {
  return listOpenedPopupObject.empty() ? nullptr : listOpenedPopupObject.back().Get();
}

PopupType PopupManager::CurrentPopupType() const {
  return CurrentPopup() ? CurrentPopup()->m_PopupType : PopupType::PopupNone;
}

bool PopupManager::IsOpendPopupObject(PopupType type) const {
  return std::ranges::any_of(listOpenedPopupObject, [type](Popup* open) { return open && open->m_PopupType == type; });
}

Popup* PopupManager::Open(PopupType type, const PopupOptions& options) {
  // Only the top is compared. The new options are ignored here, and a popup of this type further
  // down does not stop a second one from opening.
  if (CurrentPopup() && type == CurrentPopupType()) return CurrentPopup();
  if (!HasTemplate(type)) return nullptr;
  // Stretched, so that a popup can anchor its parts to the edges of the screen.
  Node& body = Instantiate(NameOf(type), ParentPopupGroup).Stretch().SetActive(true);
  const Ref<Popup> popup = body.Get<Popup>();
  if (!popup) {
    LogFault("The template {} has no popup", body.name);
    body.Destroy();
    return nullptr;
  }

  // Pushed before its own Open runs, so that code called from there already finds it as the
  // current popup.
  listOpenedPopupObject.push_back(popup);
  if (options.enableBlocking) OnOffBackBlocker(true);
  popup->Open(type, options);
  // Its Open may have closed it again, in which case the Ref is null and there is nothing left to
  // arrange or play.
  if (!popup) return nullptr;
  ArrangeStack();
  popup->SoundPlayShow();
  if (auto* tweens = body.Get<UITweenList>()) tweens->PlayTweenListOpen();
  return popup;
}

bool PopupManager::Add(PopupType type, const PopupOptions& options) {
  if ((CurrentPopup() && type == CurrentPopupType()) || !HasTemplate(type)) return false;
  if (!IsOpenPopupNow()) {
    Open(type, options);
    return false;
  }
  // Searches the queue alone, so a type that is open beneath the top can still be queued.
  if (std::ranges::count(waitingPopups, type, &WaitingPopupItem::Type) > 0) return false;
  waitingPopups.push_back({type, options});
  return true;
}

Popup* PopupManager::OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                                     PopupOptions options) {
  options.enableBlocking = true;
  auto* popup = Open<PopupCommon>(type, options);
  if (popup) popup->SetText(title, message, "");
  return popup;
}

Popup* PopupManager::OpenCommonCustomPopup(PopupType type, const std::string& title, const std::string& message,
                                           const std::string& buttonYes, const std::string& buttonNo,
                                           PopupOptions options) {
  options.enableBlocking = true;
  auto* popup = Open<PopupCommon>(type, options);
  if (popup) popup->SetText(title, message, buttonYes, buttonNo);
  return popup;
}

void PopupManager::Close() {
  if (Popup* top = CurrentPopup()) Close(*top);
}

void PopupManager::Close(Popup& popup) {
  if (std::ranges::none_of(listOpenedPopupObject, [&](Popup* open) { return open == &popup; })) return;
  Remove(popup);
  if (!IsOpenPopupNow()) NextOpen();
}

void PopupManager::CloseAllPopup() {
  // The count is taken up front, so a listener of eventPoupClose that opens a popup at each close
  // cannot keep this loop running: with three open, it removes three at most.
  for (size_t left = listOpenedPopupObject.size(); left > 0 && CurrentPopup(); --left) Remove(*CurrentPopup());
  ArrangeStack();
}

void PopupManager::Remove(Popup& popup) {
  LogInfo("ClosePopup : {}", NameOf(popup.m_PopupType));
  // Off the list before the sound and the event, so that a listener finds the stack without it.
  std::erase(listOpenedPopupObject, &popup);
  Guarded("SoundPlayHide", [&] { popup.SoundPlayHide(); });
  if (popup.DontDestroy) {
    popup.node.SetActive(false);
  } else {
    popup.node.Destroy();
  }
  ArrangeStack();
  if (popup.IsCloseEvent) eventPoupClose.Emit(popup.m_PopupType);
}

void PopupManager::NextOpen() {
  if (waitingPopups.empty()) return;
  // Taken out of the queue before it opens, since the popup's own code may call Add.
  const WaitingPopupItem next = std::move(waitingPopups.front());
  waitingPopups.pop_front();
  Open(next.Type, next.options);
}

// Only the top popup takes taps. One that shows above the blocker beside it is shaded instead.
void PopupManager::ArrangeStack() {
  std::erase(listOpenedPopupObject, nullptr);
  Popup* const top = CurrentPopup();
  if (!top) return OnOffBackBlocker(false);

  // An overlapping popup gets the blocker directly beneath it, and the last such popup decides.
  // With the blocker at 0, A at 1 and an overlapping B at 2, moving the blocker to 1 gives A,
  // blocker, B. A plain C on top then leaves B above the blocker, so B is shaded and A is not.
  ObjBackBlocking.SetSiblingIndex(0);
  for (Popup* popup : listOpenedPopupObject) {
    if (popup->EnableOverlapPopup) ObjBackBlocking.SetSiblingIndex(popup->node.SiblingIndex() - 1);
  }
  for (Popup* popup : listOpenedPopupObject) {
    const bool shaded = popup != top && popup->node.SiblingIndex() > ObjBackBlocking.SiblingIndex();
    popup->node.touchable = popup == top;
    popup->node.tint = (shaded ? kCoveredTint : kWhite).WithAlpha(popup->node.Opacity());
  }
  // Replaces whatever EnableBackCloseEvent or DisableBackCloseEvent set before the stack last
  // changed.
  blockerTapCloses = top->enableBackBlockingClose;
  top->node.SetActive(true);
}

void PopupManager::OnPressBlocker() {
  if (Popup* top = CurrentPopup(); top && top->UseClosingByBlocker) top->OnEventClose();
}

}  // namespace plosk
