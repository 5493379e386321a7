#include "editor/view/editor_panels.hpp"

#include "engine/drawing/screen.hpp"

namespace plosk {
namespace {

// Between the panel and the canvas's right edge, which the panel also crosses.
constexpr float kMargin = 10;

}  // namespace

void MapToolOptionMenu::OnCreated() { shownX = node.LocalPosition().x; }

float MapToolOptionMenu::HiddenX() const { return shownX + node.Size().x + kMargin; }

void MapToolOptionMenu::OnStart() {
  const glm::ivec2 pixels = Screen().Pixels();
  if (pixels.y * 4 != pixels.x * 3) return;
  isShown = false;
  node.SetLocalX(HiddenX());
}

void MapToolOptionMenu::OnPressShowButton(bool shown) {
  isShown = shown;
  node.KillTweens();
  node.LocalMoveXTo(shown ? shownX : HiddenX(), kSlideTime).Ease(Ease::OutCubic);
}

void MapToolTopMenu::ToggleScoreDetailPanel(bool shown) {
  isScorePanelShown = shown;
  ObjScorePanel->KillTweens();
  // Folds toward the bar's middle line, and lets no tap reach the fields while it is folded.
  ObjScorePanel->touchable = shown;
  ObjScorePanel->ScaleTo(Vec2(1, shown ? 1 : 0), kFoldTime).Ease(shown ? Ease::OutBack : Ease::InCubic);
  ObjScorePanel->FadeTo(shown ? 1 : 0, kFoldTime);
}

}  // namespace plosk
