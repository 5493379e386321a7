#pragma once

#include "engine/ui.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

struct PopupDataGameStart : IPopupData {
  explicit PopupDataGameStart(int level) : level(level) {}
  int level;
};

// Names the level that is about to be played and offers the pre-level boosters.
class PopupGameStart : public Popup {
 public:
  // Makes it the current level and opens the popup once no other is open. False if the level cannot be played.
  static bool Queue(int level, Action onClose = {});

  void OnPopupStart() override;
  void OnEventClose() override;
  void OnEventButtonGamePlay();

  Ref<Node> rectViewMain;
  Ref<Text> TextLevel;
  // The clam is open for a level that has been cleared.
  Ref<Node> ObjClamClosed, ObjClamOpened;

 private:
  void SetPopupLevelStart(int level);

  int nStartLevel = 1;
};

void BuildGameStartView(Node& root);

}  // namespace plosk
