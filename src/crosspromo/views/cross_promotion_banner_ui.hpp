#pragma once

#include "crosspromo/views/cross_promotion_view.hpp"
#include "engine/drawing/image.hpp"

namespace plosk {

// A strip along the bottom edge. It shows pictures only.
class CrossPromotionBannerUI : public CrossPromotionView {
 public:
  explicit CrossPromotionBannerUI(CrossPromotionNetworks& networks);

  bool CanShow(const AdInfo&, const AdResource& resource) const override { return bool(resource.sprite); }
  void ShowAd(const AdInfo& ad, const AdResource& resource, Action onDisplayFinished) override;

 private:
  Image& bannerBackground;
  Image& bannerImage;
};

}  // namespace plosk
