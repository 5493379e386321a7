#pragma once

#include "crosspromo/sdk/cross_promotion_networks.hpp"
#include "engine/scene.hpp"

namespace plosk {

// Where one placement's ads appear: above the game's popups and fades, and alive while its input is locked.
class CrossPromotionView : public Component {
 public:
  static constexpr int kBannerDepth = 40;
  static constexpr int kFullScreenDepth = 50;

  virtual void PreloadAd(const AdInfo&, const AdResource&, Action onPrepared, AdErrorHandler) { onPrepared(); }
  virtual bool CanShow(const AdInfo& ad, const AdResource& resource) const = 0;
  // Done only once the ad is to show, for what would be too costly to hold while it waits; false if it cannot show.
  virtual bool PrepareToShow(const AdInfo&, const AdResource&) { return true; }
  virtual void ShowAd(const AdInfo& ad, const AdResource& resource, Action onDisplayFinished) = 0;
  virtual void CloseAd();
  // Null while the view is hidden.
  const AdInfo* ShownAd() const { return adInfo ? &*adInfo : nullptr; }

 protected:
  CrossPromotionView(CrossPromotionNetworks& networks, int depth);

  // A tap on `area` is reported, measured against `media`, and opens the ad's landing address.
  void MakeClickable(Node& area, Node& media);
  virtual double PlaybackTime() const { return 0; }

  CrossPromotionNetworks& networks;
  Node& canvas;
  std::optional<AdInfo> adInfo;

 private:
  void OnScreenClicked(Vec2 point, const Node& media);
};

// The largest size of the same proportions that fits the box.
inline Vec2 FitInside(Vec2 size, Vec2 box) { return size * std::min(box.x / size.x, box.y / size.y); }

}  // namespace plosk
