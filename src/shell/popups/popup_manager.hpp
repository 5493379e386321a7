#pragma once

#include <deque>
#include <vector>

#include "shell/mono_singleton.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

class Camera;

// Keeps the stack of open popups, the queue of those that wait for it to empty, and the blocker behind them.
class PopupManager : public MonoSingleton<PopupManager> {
 public:
  PopupManager();

  // Opens on top of whatever is open, or returns the top popup if it is of this type. Null when there is no template.
  Popup* Open(PopupType type, const PopupOptions& options = {});
  template <class T>
  T* Open(PopupType type, const PopupOptions& options = {}) {
    return dynamic_cast<T*>(Open(type, options));
  }
  // Opens at once when nothing is open, and otherwise queues, once for each type. True only if it was queued.
  bool Add(PopupType type, const PopupOptions& options = {});

  // For the message popups. The texts stand as given; an empty one keeps the template's.
  Popup* OpenCommonPopup(PopupType type, const std::string& title, const std::string& message,
                         PopupOptions options = {});
  Popup* OpenCommonCustomPopup(PopupType type, const std::string& title, const std::string& message,
                               const std::string& buttonYes, const std::string& buttonNo, PopupOptions options = {});

  // Closes the top popup, if there is one. None of these calls a popup's callbacks.
  void Close();
  // Closes this popup wherever it is in the stack, if it is still open.
  void Close(Popup& popup);
  // Leaves the queue alone.
  void CloseAllPopup();
  void NextOpen();

  Popup* CurrentPopup() const;
  PopupType CurrentPopupType() const;
  bool IsOpenPopupNow() const { return CurrentPopup() != nullptr; }
  bool IsOpendPopupObject(PopupType type) const;
  // The top one last.
  const std::vector<Ref<Popup>>& OpenPopups() const { return listOpenedPopupObject; }

  // --- The blocker ---
  void OnOffBackBlocker(bool isOn) { ObjBackBlocking.SetActive(isOn); }
  Node& GetBackBlockingTransform() const { return ObjBackBlocking; }
  void EnableBackCloseEvent() { blockerTapCloses = true; }
  void DisableBackCloseEvent() { blockerTapCloses = false; }
  void OnPressBlocker();

  // --- Wherever coins run short ---
  // Opens the offer that suits the moment, or else the coin shop.
  void OpenPopupShopCoin();
  // Opens the shop of a running live event, if there is one.
  bool CheckSeasonEvent();
  void StarterPackCloseEventAfterShopCoinButtonPress();

  // Raised for popups whose IsCloseEvent is set.
  Signal<PopupType> eventPoupClose;
  Node& ParentPopupGroup;

 private:
  struct WaitingPopupItem {
    PopupType Type;
    PopupOptions options;
  };

  void Remove(Popup& popup);
  void ArrangeStack();

  Node& ObjBackBlocking;
  bool blockerTapCloses = false;
  std::vector<Ref<Popup>> listOpenedPopupObject;
  std::deque<WaitingPopupItem> waitingPopups;
};

}  // namespace plosk
