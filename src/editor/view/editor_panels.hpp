#pragma once

#include "engine/scene.hpp"

namespace plosk {

// The right-hand panel of tools and drop lists. It slides off to the right, all but its tab, to leave the designer
// the board alone, and back. A window of 4:3 has no room beside the board, so there it starts away.
class MapToolOptionMenu : public Component {
 public:
  static constexpr float kSlideTime = .5f;

  void OnCreated() override;
  void OnStart() override;
  void OnPressShowButton(bool shown);
  bool IsShown() const { return isShown; }

 private:
  float HiddenX() const;

  float shownX = 0;
  bool isShown = true;
};

// The three star scores, which fold away under the top bar and unfold again.
class MapToolTopMenu : public Component {
 public:
  static constexpr float kFoldTime = .25f;

  explicit MapToolTopMenu(Node& scorePanel) : ObjScorePanel(scorePanel) {}
  void ToggleScoreDetailPanel(bool shown);
  bool IsScorePanelShown() const { return isScorePanelShown; }

 private:
  Ref<Node> ObjScorePanel;
  bool isScorePanelShown = true;
};

}  // namespace plosk
