/*
 * Lays a strip along the bottom of the screen and fits each ad's picture inside it. The strip is
 * sized once, at construction; the picture and the background colour are set anew at each showing.
 */
#include "crosspromo/views/cross_promotion_banner_ui.hpp"

#include "crosspromo/sdk/cross_promotion_sdk.hpp"
#include "shell/util/device_detecting_utils.hpp"

namespace plosk {

CrossPromotionBannerUI::CrossPromotionBannerUI(CrossPromotionNetworks& networks)
    : CrossPromotionView(networks, kBannerDepth),
      bannerBackground(AddImage(canvas, "ui/white", {.name = "HouseAd"})),
      bannerImage(AddImage(bannerBackground.node, "")) {
  constexpr float kBaselineDpi = 160;
  // Scales a size given for 160 dots per inch: 50 units at 320 dpi make 100.
  const float height =
      ScreenInfo::kDpi * static_cast<float>(DeviceDetectingUtils::StandardBannerSize().y) / kBaselineDpi;
  bannerBackground.node.SetAnchor(Anchor::kBottom).SetSize({Screen().Size().x, height}).SetLocalY(height / 2);
  MakeClickable(bannerBackground.node, bannerImage.node);
}

void CrossPromotionBannerUI::ShowAd(const AdInfo& ad, const AdResource& resource, Action onDisplayFinished) {
  adInfo = ad;
  bannerImage.SetSprite(resource.sprite);
  bannerImage.node.SetSize(FitInside(resource.sprite.size, bannerBackground.node.Size()));
  bannerBackground.color = CrossPromotionSdk::GetBannerBackgroundColor();
  canvas.SetActive(true);
  // A banner counts as displayed as soon as it is up; no timer runs.
  onDisplayFinished();
}

}  // namespace plosk
