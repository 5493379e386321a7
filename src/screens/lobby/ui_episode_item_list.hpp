#pragma once

#include "engine/ui.hpp"

namespace plosk {

// One episode in the lobby's list: a heading that folds out into a trail of level buttons. It builds itself.
class UIEpisodeItemList : public Component {
 public:
  static constexpr int kLevelCount = 20;
  static constexpr float kWidth = 432;

  // Only the row's place in the list, until it is shown.
  explicit UIEpisodeItemList(int episodeNo);

  // Builds the heading, once. The lobby shows only the rows near its view, so that a list of many episodes costs no
  // more than a short one.
  void Show();

  // Opens or closes it, unless it is locked or already on its way.
  void OnPressButton(bool noTween);
  // On its way open or shut.
  bool IsFolding() const {
    return tweenState == EpisodeItemTweenState::Opening || tweenState == EpisodeItemTweenState::Closing;
  }
  // How much of the open row must be in view, from its top, for that level's button to be.
  float DepthToShow(int level) const;

  const int EpisodeNo;

 private:
  enum class EpisodeItemTweenState { Opening, Closing, Open, Close };

  int FirstLevel() const { return (EpisodeNo - 1) * kLevelCount + 1; }
  bool IsLocked() const;
  void BuildHeading();
  void BuildLevelBalls();
  void Unfold(bool noTween);
  void Fold();

  // Null until the row is shown.
  Node* PosLevelBallParent = nullptr;
  Ref<Node> ImageEpisodeState;
  Tween refusal;
  EpisodeItemTweenState tweenState = EpisodeItemTweenState::Close;
};

}  // namespace plosk
