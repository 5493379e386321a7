#pragma once

#include "shell/popups/popup.hpp"

namespace plosk {

struct ShownGoal;

// Out of moves: shows what is left to do and offers more moves. OK buys them; closing gives the level up.
class PopupGameOver : public Popup {
 public:
  // Continues by advertisement since the day's free spin.
  static constexpr const char* kAdContinuesKey = "move_reward_count";

  void OnPopupStart() override;
  void OnUpdate() override;
  void SoundPlayShow() override;
  void OnEventOK() override;
  void OnEventClose() override;
  void OnPressAD();
  void OnAdResult(bool watched);

  Ref<Node> ObjectMainView;
  Ref<Node> TargetList;
  // Each holds a button and the picture of what it gives.
  Ref<Node> ObjNormalButton, ObjButtonAD;

 private:
  static bool IsMoveRewardAvailable();
  void ShowGoals();
  void AddGoalCell(const ShownGoal& goal, int remaining);
  void AddScoreCell(int score);
  void Continue(int moves);
};

void BuildGameOverView(Node& root);

}  // namespace plosk
