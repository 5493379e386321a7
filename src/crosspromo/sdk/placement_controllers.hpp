#pragma once

#include "ads/service/cross_promotion_callbacks.hpp"
#include "crosspromo/sdk/cross_promotion_resources.hpp"
#include "crosspromo/views/cross_promotion_view.hpp"
#include "engine/core/random.hpp"

namespace plosk {

struct PlacementParts {
  AdType placement;
  CrossPromotionNetworks& networks;
  CrossPromotionResources& resources;
  CrossPromotionView& view;
  PlacementCallbacks& callbacks;
};

// Keeps an ad ready for one placement, and decides at each show whether to take it or to fall back.
class CrossPromotionAdController : public Component {
 public:
  explicit CrossPromotionAdController(const PlacementParts& parts) : parts(parts) {}

  void Load();
  bool IsLoaded() const { return adInfo && parts.resources.GetResource(*adInfo); }
  // Takes `ratio` shows in a hundred.
  void Show(int ratio);
  bool IsShowing() const { return parts.view.ShownAd() != nullptr; }
  virtual void Close() = 0;

 protected:
  void SendRequestProtocol();
  bool CanShowLoadedAd() const;
  bool IsLoadedAdOnScreen() const;
  void ShowLoadedAd();
  virtual void OnDisplayFinished(const AdInfo& ad);
  void InvokeAdDisplayClosedEvent(const AdInfo* ad);

  const PlacementParts parts;
  // The ad last received, which a banner may not be showing yet.
  std::optional<AdInfo> adInfo;
  bool isSendingRequest = false;

 private:
  void OnAnswer(const CrossPromotionNetworks::Ads& ads);
  bool PrepareLoadedAd();
  void InvokeAdLoadedEvent();
  void InvokeAdLoadFailedEvent(const ErrorInfo& error);
  void LogStep(std::string_view step, std::string_view details = "") const;

  RandomSource randomForPlacement{CosmeticRandom().Next()};
};

// Interstitials and rewarded ads: each is shown once, and the next is loaded as it closes.
class CrossPromotionFullScreenController : public CrossPromotionAdController {
 public:
  using CrossPromotionAdController::CrossPromotionAdController;
  void Close() override;
};

// Swaps the banner for a fresh one for as long as it is on screen.
class CrossPromotionBannerController : public CrossPromotionAdController {
 public:
  using CrossPromotionAdController::CrossPromotionAdController;
  void Close() override;

 private:
  void OnDisplayFinished(const AdInfo& ad) override;
  Routine RefreshBanner(double period);

  std::optional<AdInfo> displayingAdInfo;
  // Carries over from one showing to the next.
  double refreshBannerTimer = 0;
};

}  // namespace plosk
