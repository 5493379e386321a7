#pragma once

#include "crosspromo/views/cross_promotion_view.hpp"
#include "engine/drawing/image.hpp"
#include "engine/video/video_player.hpp"

namespace plosk {

// Shows a picture or plays a video over everything, and decides when it counts as finished: after 30 seconds, at its
// end, or when it is skipped.
class CrossPromotionFullScreenUI : public CrossPromotionView {
 public:
  explicit CrossPromotionFullScreenUI(CrossPromotionNetworks& networks);

  void PreloadAd(const AdInfo& ad, const AdResource& resource, Action onPrepared, AdErrorHandler onFailed) override;
  bool CanShow(const AdInfo& ad, const AdResource& resource) const override;
  bool PrepareToShow(const AdInfo& ad, const AdResource& resource) override;
  void ShowAd(const AdInfo& ad, const AdResource& resource, Action onDisplayFinished) override;
  void CloseAd() override;
  const VideoPlayer& Video() const { return video; }

  Signal<> onClosePressed;

  void OnUpdate() override;
  void OnFocus(bool focused) override;

 private:
  void BuildControls();
  Routine WaitingForVideoEnd(double totalPlayTime);
  void UpdateSkipCountdown();
  void SetMute(bool mute);
  void OnSkipButtonClicked();
  // The back key does what the skip or the close button would, once either is shown.
  void OnBackKey();
  void Finish(bool skipped);
  void ShowEndControls();
  double PlaybackTime() const override;

  VideoPlayer video;
  Ref<Image> media, playTimeBar;
  Ref<Node> closeObject, skipObject, skipCountdown, soundButton, soundOffMark;
  RoutineHandle playTime;
  // Empty once the ad has counted as finished.
  Action successCallback;
  double currentTime = 0;
  // When the skip button comes; 0 for never.
  double skipWait = 0;
};

}  // namespace plosk
