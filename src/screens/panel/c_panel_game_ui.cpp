/*
 * Shows moves and score on two labels, and turns the score into a star count that it writes to
 * GameMain::main.
 */
#include "screens/panel/c_panel_game_ui.hpp"

#include "engine/ui.hpp"
#include "gameloop/game_main.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

CPanelGameUI::CPanelGameUI() {
  instance = this;
  moveLabel = theme::Label(node, {.at = {-200, 420}, .look = theme::Outlined(60)});
  scoreLabel = theme::Label(node, {.at = {180, 420}, .look = theme::Outlined(40)});
  ObjTouchToSkipEndBonusTime = node.AddChild("Skip").SetActive(false);
}

void CPanelGameUI::Reset(int startScore, int moveCount, const std::array<int, 3>& starPosition,
                         std::span<const MapDataCollectBlock> /*collectBlocks*/, int /*gid*/) {
  // The thresholds go in before SetTargetScore, which counts stars against them; the other way
  // round the count would use the old ones.
  starScores = starPosition;
  SetMoveCount(moveCount);
  SetTargetScore(startScore);
}

void CPanelGameUI::SetMoveCount(int moves) { moveLabel->Set(std::to_string(moves)); }

void CPanelGameUI::SetTargetScore(int score) {
  scoreLabel->Set(std::to_string(score));
  UpdateStarPoint(score);
}

// Reaching a threshold exactly counts: with 100, 200 and 300, a score of 200 gives 2 stars.
// GameMain::main must be set by then.
void CPanelGameUI::UpdateStarPoint(int score) {
  GameMain::main->StarPoint = static_cast<int>(std::ranges::count_if(starScores, [=](int at) { return score >= at; }));
}

void CPanelGameUI::HideScore() { scoreLabel->node.SetActive(false); }

void CPanelGameUI::ThrowPurchasedItemEffect(SpawnStringEffectType /*effectType*/, int numOfItem, bool gameContinue) {
  GameMain::main->IncreaseMoveCount(numOfItem);
  if (gameContinue) GameMain::main->DoGameContinue();
}

}  // namespace plosk
