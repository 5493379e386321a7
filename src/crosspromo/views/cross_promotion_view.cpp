/*
 * Holds what the views share: a canvas that stays hidden until a derived view shows an ad, and the
 * tap that reports a click and opens the ad's address. The two meet in adInfo, which the derived
 * ShowAd fills and CloseAd clears.
 */
#include "crosspromo/views/cross_promotion_view.hpp"

#include "engine/drawing/camera.hpp"
#include "engine/drawing/screen.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

class AdArea : public Button {
 public:
  AdArea() { reacts = false; }
  void OnTap(const PointerEvent& event) override { onTapAt.Emit(event.position); }

  Signal<Vec2> onTapAt;
};

// At most four decimals, without trailing zeros.
std::string Decimal(double value) {
  std::string text = fmt::format("{:.4f}", value);
  // 0.5 goes from "0.5000" to "0.5", and 2 from "2.0000" through "2." to "2". A tiny negative such
  // as -0.00001 ends as "-0", hence the last test.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

}  // namespace

CrossPromotionView::CrossPromotionView(CrossPromotionNetworks& networks, int depth)
    : networks(networks), canvas(theme::Canvas(node, "Canvas", depth)) {
  canvas.Require<Camera>().ignoresInputLock = true;
  canvas.SetActive(false);
}

void CrossPromotionView::CloseAd() {
  canvas.SetActive(false);
  adInfo.reset();
}

void CrossPromotionView::MakeClickable(Node& area, Node& media) {
  // The handler keeps a reference to `media`, which must therefore live as long as the area.
  area.Add<AdArea>().onTapAt.Connect(*this, [this, &media](Vec2 point) { OnScreenClicked(point, media); });
}

void CrossPromotionView::OnScreenClicked(Vec2 point, const Node& media) {
  if (!adInfo) return;
  LogInfo("[ZCrossPromotionUI.OnScreenClicked] {}, {}, {}", adInfo->Id, adInfo->DestinationName,
          adInfo->LadingDestination);
  // Points are measured from the centre, so adding a half gives fractions from the lower left: x =
  // 250 on a screen 1000 wide becomes 0.75. The fractions of the media fall outside 0 to 1 when
  // the tap lands beside the picture.
  const Vec2 onScreen = point / Screen().Size() + .5f, onMedia = media.ToLocal(point) / media.Size() + .5f;
  networks.LogAdClick(adInfo->Id, {{"playback_time", Decimal(PlaybackTime())},
                                   {"screen_rx", Decimal(onScreen.x)},
                                   {"screen_ry", Decimal(onScreen.y)},
                                   {"media_rx", Decimal(onMedia.x)},
                                   {"media_ry", Decimal(onMedia.y)}});
  Platform::Get<IBrowser>().OpenUrl(adInfo->LadingDestination);
}

}  // namespace plosk
