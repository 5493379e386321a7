/*
 * Shows the state of the level through a portrait layout, to which it passes moves, goals and
 * stars. What it keeps itself is the running score: SetTargetScore only notes the goal, and
 * TickClip raises the shown number frame by frame and moves the stars along with it. It also
 * builds the mask that covers the screen around the board, and hands a tap on the skip prompt to
 * GameMain.
 */
#include "gameloop/panel/c_panel_game_ui.hpp"

#include "board/board_manager.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/panel/in_game_ui_orientation_portrait.hpp"
#include "pieces/boosters/level_booster.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kCountUpTime = .25f;
constexpr float MaskBoardOffsetValue = 312;

// Paints the backdrop again over that part of the screen.
void Cover(Node& mask, Rect area) {
  Node& patch = mask.AddChild("Patch").SetPosition(area.Centre()).SetSize(area.Size());
  patch.clipsChildren = true;
  theme::Backdrop(patch, "backdrops/game").node.SetPosition({0, 0});
}

}  // namespace

CPanelGameUI::CPanelGameUI()
    : ObjBGMask(node.AddChild("Mask")),
      varPortrait(node.AddChild("Portrait").Stretch().Add<InGameUIOrientationPortrait>()) {
  instance = this;
  BuildAdBoosterButton();
  BuildSkipPrompt();
  PlayerDataManager::Instance().onBoostersChanged.Connect(*this, &CPanelGameUI::UpdateTextBoosterCount);
  UIManager::Instance().shakeSelectedBooster = false;
  // The hook can be called after this panel is gone; the Ref then tests false and the answer is
  // infinity.
  UIManager::Instance().levelPanelBottom = [panel = Ref<CPanelGameUI>(this)] {
    return panel ? panel->HeaderBottom() : std::numeric_limits<float>::infinity();
  };
}

void CPanelGameUI::OnStart() { SetActiveButtonAdBooster(true); }

void CPanelGameUI::Reset(const MapData& level, int moveCount) {
  oldScore = targetScore = 0;
  ShowScore(0);
  SetMoveCount(moveCount);
  varPortrait.Reset(level);
}

void CPanelGameUI::SetMoveCount(int moves) { varPortrait.SetMoveCount(moves); }

void CPanelGameUI::SetTargetScore(int score) {
  // Counting restarts from the number now on show: if 300 is displayed on the way to 500 and 900
  // arrives, it climbs from 300 to 900 in about .25 seconds.
  oldScore = currentScore;
  targetScore = score;
  lerpScoreTimeDuration = 0;
}

void CPanelGameUI::TickClip() {
  CPanel::TickClip();
  // The count only climbs; a target below the shown score changes nothing.
  if (currentScore >= targetScore) return;
  // Shown before the timer advances, so the first tick still gives oldScore. The clamp at 1 makes
  // the last one land exactly on the target.
  ShowScore(oldScore + static_cast<int>(double(targetScore - oldScore) * Clamp01(lerpScoreTimeDuration)));
  lerpScoreTimeDuration += Time().delta / kCountUpTime;
  UpdateStarPoint(currentScore);
}

void CPanelGameUI::ShowScore(int score) {
  currentScore = score;
  varPortrait.TextScore->Set(Utils::GetCurrencyNumberString(score));
}

void CPanelGameUI::UpdateStarPoint(int score) { varPortrait.UpdateStarPoint(score); }

void CPanelGameUI::HideScore() { varPortrait.TextScore->node.SetActive(false); }

void CPanelGameUI::UpdateCollect(CollectBlockType type, int count) { varPortrait.UpdateCollect(type, count); }

void CPanelGameUI::UpdateTextBoosterCount() {
  if (flyingBoosterCount > 0) return;
  for (const Ref<LevelBooster>& booster : varPortrait.boosterUI) booster->UpdateTextBoosterCount();
}

void CPanelGameUI::ShowUITween() { varPortrait.ShowUITween(); }

void CPanelGameUI::HideUITween() { varPortrait.HideUITween(); }

Vec2 CPanelGameUI::GetBoardPosition() const { return varPortrait.GetBoardPosition(); }

float CPanelGameUI::HeaderBottom() const { return varPortrait.BoardBand().max.y; }

Vec2 CPanelGameUI::GetCollectObjectGameCameraPosition(CollectBlockType type) const {
  return varPortrait.GoalPlace(type).Position();
}

void CPanelGameUI::EnableGameCameraMasking(GameCameraMaskingType type) {
  const Vec2 visible = Screen().VisibleSize();
  Rect window = varPortrait.BoardBand();
  if (type == GameCameraMaskingType::Digging) {
    window = Rect::Around(BoardManager::main->slotGroup->Position(), Vec2(2 * MaskBoardOffsetValue));
  } else if (visible.x >= visible.y) {
    // On a wide screen the window is as wide as the screen is high: 1600 by 900 gives a width of
    // 900 around the same centre.
    window = Rect::Around(window.Centre(), {visible.y, window.Size().y});
  }
  // Four patches leave the window open: those above and below span the full width, those at the
  // sides the full height, so they overlap at the corners.
  const Vec2 far = theme::kEverywhere / 2.f;
  DisableGameCameraMasking();
  Cover(ObjBGMask, {{-far.x, window.max.y}, far});
  Cover(ObjBGMask, {-far, {far.x, window.min.y}});
  Cover(ObjBGMask, {-far, {window.min.x, far.y}});
  Cover(ObjBGMask, {{window.max.x, -far.y}, far});
}

void CPanelGameUI::OnPressTouchToSkipGameEndBonus() {
  // SkipGameEndBonus checks for itself whether the show is still on, so a late tap only hides the
  // prompt.
  ObjTouchToSkipEndBonusTime->SetActive(false);
  GameMain::main->SkipGameEndBonus();
}

}  // namespace plosk
