#pragma once

#include <array>

#include "engine/audio/audio_mixer.hpp"
#include "engine/ui.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// Celebrates a win: the score counts up and the stars land one by one. OK leads to the next level.
class PopupGameClearNew : public Popup {
 public:
  // `advancedProgress` is false for any replay, also of the latest level.
  void SetPopupLevelSuccess(int score, int level, int starCount, bool advancedProgress);

  void OnPopupStart() override;
  void OnEventOK() override;
  void OnEventClose() override;
  void OnPressNextByAD();
  void OnNextAdResult(bool watched);

  Ref<Node> rectViewMain;
  Ref<Text> TextLevel, TextScore;
  std::array<Ref<Node>, 3> ObjsStar;

  void OnDisabled() override { Audio().Stop(GameClearLoopSound); }

 private:
  Routine CountScore(int score, float delay);
  Routine RevealStars(int starCount, float delay);
  static void OnLeft();

  SoundHandle GameClearLoopSound;
  bool isFirstClear = false;
};

void BuildGameClearView(Node& root);

}  // namespace plosk
