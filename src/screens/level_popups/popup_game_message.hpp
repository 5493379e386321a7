#pragma once

#include "shell/popups/popup.hpp"

namespace plosk {

// A strip that slides up over the board, stays for a while and slides away. A tap cuts its stay short.
class PopupGameMessage : public Popup {
 public:
  void OnPopupStart() override;
  void SoundPlayShow() override {}
  void OnEventClose() override;

  Ref<Node> ObjectMainView;

 protected:
  // From the opening until the strip has arrived.
  static float TimeToArrive();

  float tweenValueShowingTime = 2;

 private:
  Routine ShowTween();
  Routine HideTween();

  float fromY = 0;
  bool isShowing = false;
};

// Presents the level's goals. The level begins when it has gone.
class PopupGameMessageStart : public PopupGameMessage {
 public:
  // The player has earned three more moves for the level that is starting.
  static inline bool GetMoveCountByAD = false;

  void OnPopupStart() override;
  void OnPressButtonAddMoveCountByAD();
  void OnAdResult(bool watched);

  Ref<Node> TargetList;
  Ref<Node> ObjAddMoveCountByAD;

 private:
  void ShowGoals();
};

void BuildGameMessageStartView(Node& root);

}  // namespace plosk
