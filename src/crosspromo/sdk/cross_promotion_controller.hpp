#pragma once

#include "crosspromo/sdk/placement_controllers.hpp"

namespace plosk {

// One whole instance of the SDK: its session, its cache, and below its node a controller and a view per placement.
class CrossPromotionController : public Component {
 public:
  // An empty user id is replaced by a random one. The callbacks must outlive the controller.
  CrossPromotionController(const std::string& adKey, bool debugMode, const std::string& userId,
                           CrossPromotionCallbacks& callbacks);

  // Opens the session, which may be tried again after a failure. Loading does not wait for it.
  void Initialize();
  bool IsInitialized() const { return ratios.has_value(); }
  // In percent; 0 until the session has answered.
  int RatioOf(AdType adType) const { return ratios && ratios->contains(adType) ? ratios->at(adType) : 0; }

  void Load(AdType adType);
  bool IsLoaded(AdType adType) const { return adControllers.contains(adType) && adControllers.at(adType)->IsLoaded(); }
  void Show(AdType adType);
  bool IsShowing(AdType adType) const {
    return adControllers.contains(adType) && adControllers.at(adType)->IsShowing();
  }
  void Close(AdType adType);

  CrossPromotionNetworks networks;
  Color bannerBackgroundColor = kWhite;

 private:
  // Null, with an error logged, for a format that has no house ads.
  CrossPromotionAdController* ControllerFor(std::string_view operation, AdType adType) const;

  CrossPromotionResources resources{networks};
  CrossPromotionCallbacks& callbacks;
  std::map<AdType, Ref<CrossPromotionAdController>> adControllers;
  std::optional<AdPlacementRatio> ratios;
  bool isSendingSession = false;
};

}  // namespace plosk
