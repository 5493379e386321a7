/*
 * Runs one full-screen showing, from the check of a video to the closing of the ad. ShowAd resets
 * the state and starts a routine that moves the clock, the video and the controls on once per
 * frame. Both that routine and the skip button end in Finish, which reports the outcome once. A
 * video has to get through PrepareToShow first, because ShowAd takes its picture and length from
 * the prepared player. Finishing does not hide the ad: that is left to CloseAd.
 */
#include "crosspromo/views/cross_promotion_full_screen_ui.hpp"

#include <chrono>

#include "crosspromo/sdk/cross_promotion_config.hpp"
#include "engine/drawing/pixel_limit.hpp"
#include "engine/video/video_container.hpp"

namespace plosk {
namespace {

constexpr double kPictureSeconds = 15;
constexpr double kFinishSeconds = 30;

// 12.34 becomes 12.3.
double ToTenths(double seconds) { return std::nearbyint(seconds * 10) / 10; }

// The server's skip time is believed only up to the moment the ad counts as finished, and a showing that outlasts that
// moment can be skipped from then on, so that the player is never held longer than that.
double SkipWait(const AdInfo& ad, double length) {
  if (ad.SkippableTime > kFinishSeconds) {
    LogWarning("[ZCrossPromotionUI.ShowAd] Ad {} asks to hold the player for {} seconds; it can be skipped after {}",
               ad.Id, ad.SkippableTime, kFinishSeconds);
  }
  // A skip time of 5 gives 5, and 45 gives 30. Without one, a 40-second video can be skipped after
  // 30, while a 15-second picture gives 0 and gets no skip button.
  if (ad.SkippableTime > 0) return std::min<double>(ad.SkippableTime, kFinishSeconds);
  return length > kFinishSeconds ? kFinishSeconds : 0;
}

}  // namespace

CrossPromotionFullScreenUI::CrossPromotionFullScreenUI(CrossPromotionNetworks& networks)
    : CrossPromotionView(networks, kFullScreenDepth) {
  BuildControls();
}

// A video is only checked as it loads, and its decoders are opened as it is due to show: a player may never be shown
// the ad, and the decoder's libraries would be held all the while. Its frames are first decoded then.
void CrossPromotionFullScreenUI::PreloadAd(const AdInfo& ad, const AdResource& resource, Action onPrepared,
                                           AdErrorHandler onFailed) {
  if (ad.ResourceType != AdResourceType::Video) return onPrepared();
  const auto track = ReadVideoTrack(resource.file);
  if (!track) LogWarning("Refusing a video without a picture track that the game can read");
  // The test for a missing track has to come first, as the size is read through it.
  if (!track || !IsWithinPixelLimit(track->width, track->height, "a video"))
    return onFailed({AdErrorType::TimeOutVideoPrepare, "Time out to prepare video."});
  onPrepared();
}

bool CrossPromotionFullScreenUI::CanShow(const AdInfo& ad, const AdResource&) const {
  return ad.ResourceType == AdResourceType::Image || ad.ResourceType == AdResourceType::Video;
}

bool CrossPromotionFullScreenUI::PrepareToShow(const AdInfo& ad, const AdResource& resource) {
  if (ad.ResourceType != AdResourceType::Video) return true;
  const auto start = std::chrono::steady_clock::now();
  video.Prepare(resource.file);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  LogInfo("[ZCrossPromotionUI.PrepareToShow] Ad {} {} in {:.1f} ms", ad.Id,
          video.IsPrepared() ? "prepared" : "does not decode", took.count());
  return video.IsPrepared();
}

void CrossPromotionFullScreenUI::ShowAd(const AdInfo& ad, const AdResource& resource, Action onDisplayFinished) {
  LogInfo("[ZCrossPromotionUI.ShowAd] {}, {}, {}, {}", ad.Id, NameOf(ad.PlacementType), ad.ResourceUrl,
          ad.LadingDestination);
  const bool isVideo = ad.ResourceType == AdResourceType::Video;
  adInfo = ad;
  successCallback = std::move(onDisplayFinished);
  currentTime = 0;
  media->SetSprite(isVideo ? Sprite::Whole(video.Picture()) : resource.sprite);
  playTimeBar->fillAmount = 0;
  playTimeBar->node.SetActive(true);
  soundButton->SetActive(isVideo);
  closeObject->SetActive(false);
  SetMute(ad.StartAsMute);
  canvas.SetActive(true);
  // Sizes the new picture at once instead of leaving it at the last ad's size until the next
  // update. It needs adInfo, which is set above.
  OnUpdate();

  if (isVideo) video.Play();
  const double length = isVideo ? ToTenths(video.Length()) : kPictureSeconds;
  skipWait = SkipWait(ad, length);
  UpdateSkipCountdown();
  // The longer of the two, so that the countdown can run out: a 10-second video with a skip time
  // of 20 keeps its routine going for 20 seconds.
  playTime = Start(WaitingForVideoEnd(std::max(length, skipWait)));
}

void CrossPromotionFullScreenUI::OnUpdate() {
  if (!adInfo) return;
  const Sprite& sprite = media->GetSprite();
  // Repeated at each update, so the picture follows a change of screen size. Without a sprite
  // there are no proportions to keep, and FitInside would divide by its size, so the whole screen
  // is taken.
  media->node.SetSize(sprite ? FitInside(sprite.size, Screen().Size()) : Screen().Size());
}

Routine CrossPromotionFullScreenUI::WaitingForVideoEnd(double totalPlayTime) {
  while (currentTime < totalPlayTime) {
    co_await NextFrame();
    currentTime += CrossPromotionConfig::DeltaTime();
    video.Advance(CrossPromotionConfig::DeltaTime());
    playTimeBar->fillAmount = static_cast<float>(std::min(1., currentTime / totalPlayTime));
    UpdateSkipCountdown();
    // In a 60-second video this reports the finish on the first frame past 30 seconds, while the
    // video plays on. The later calls, here and after the loop, then find the callback empty and
    // do nothing.
    if (currentTime > kFinishSeconds) Finish(/*skipped=*/false);
  }
  ShowEndControls();
  Finish(/*skipped=*/false);
}

void CrossPromotionFullScreenUI::UpdateSkipCountdown() {
  const double wait = skipWait;
  // A wait of 0 shows neither the ring nor the button; otherwise the button replaces the ring at
  // the moment the wait is over.
  skipCountdown->SetActive(currentTime < wait);
  skipObject->SetActive(wait > 0 && currentTime >= wait);
  const int dots = skipCountdown->ChildCount();
  // The dots light up in child order. With 12 dots and a wait of 5, after one second 12 is
  // compared with 0, 5, 10 and 15, so three are lit.
  for (int i = 0; i < dots; ++i) skipCountdown->Child(i).SetOpacity(currentTime * dots > wait * i ? 1 : .3f);
}

void CrossPromotionFullScreenUI::OnBackKey() {
  // ShowEndControls hides the skip button as it brings the close button, so one press does one
  // thing. Before either is up, the key does nothing.
  if (skipObject->IsActive()) return OnSkipButtonClicked();
  if (closeObject->IsActive()) onClosePressed.Emit();
}

void CrossPromotionFullScreenUI::OnSkipButtonClicked() {
  // The routine is stopped first; left running, it would go on updating the countdown and bring
  // back the skip button that ShowEndControls hides.
  playTime.Stop();
  video.Pause();
  video.Seek(video.Length());
  ShowEndControls();
  Finish(/*skipped=*/true);
}

void CrossPromotionFullScreenUI::ShowEndControls() {
  for (Node* control : {skipObject.Get(), soundButton.Get(), &playTimeBar->node}) control->SetActive(false);
  closeObject->SetActive(true);
}

void CrossPromotionFullScreenUI::Finish(bool skipped) {
  // An ad skipped after it has already counted as finished is not logged a second time as skipped.
  if (!successCallback) return;
  skipped ? networks.LogAdSkip(adInfo->Id) : networks.LogAdFinish(adInfo->Id);
  // The member is emptied before the call, so a callback that leads back into Finish or CloseAd
  // finds nothing left to report.
  Invoke(std::exchange(successCallback, {}));
}

void CrossPromotionFullScreenUI::CloseAd() {
  if (adInfo) LogInfo("[ZCrossPromotionUI.CloseAd] Id: {}, Type: {}", adInfo->Id, NameOf(adInfo->PlacementType));
  playTime.Stop();
  // Dropped without being called: an ad closed before it has finished reports neither a finish nor
  // a skip.
  successCallback = {};
  video.Stop();
  // The shown picture holds the video's last frame, and the driver's copy of it, until the next ad replaces it.
  media->SetSprite(Sprite{});
  // Comes last because it resets adInfo, which the log line above still reads.
  CrossPromotionView::CloseAd();
}

void CrossPromotionFullScreenUI::SetMute(bool mute) {
  video.muted = mute;
  soundOffMark->SetActive(mute);
}

void CrossPromotionFullScreenUI::OnFocus(bool focused) {
  // Once the routine has ended or been stopped, a return of focus must not start the video again
  // behind the close button.
  if (playTime.IsRunning()) focused ? video.Play() : video.Pause();
}

double CrossPromotionFullScreenUI::PlaybackTime() const {
  // Needs a shown ad; the tap handler in the base class has checked for one before it asks.
  return adInfo->ResourceType == AdResourceType::Video ? ToTenths(video.Position()) : currentTime;
}

}  // namespace plosk
