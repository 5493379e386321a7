#pragma once

#include "crosspromo/sdk/cross_promotion_networks.hpp"

namespace plosk {

class CrossPromotionView;

// Downloads the ads' files into a cache folder that lasts for one run, and gets them ready to be shown at once.
class CrossPromotionResources : public Object {
 public:
  // Empties the folder.
  explicit CrossPromotionResources(CrossPromotionNetworks& networks);

  // Null unless it is loaded.
  const AdResource* GetResource(const AdInfo& ad) const;
  // `view` is where the ad will be shown.
  void LoadResource(const AdInfo& ad, CrossPromotionView& view, Action onLoaded, AdErrorHandler onFailed);
  // Deletes the file too, if the ad is loaded.
  void RemoveResource(const AdInfo& ad);

 private:
  void Download(const AdInfo& ad, std::function<void(const Path&)> onDone, AdErrorHandler onFailed);
  void PrepareResource(const AdInfo& ad, CrossPromotionView& view, AdResource resource, Action onLoaded,
                       AdErrorHandler onFailed);

  CrossPromotionNetworks& networks;
  const Path folder;
  std::map<int, AdResource> loadedResources;
};

}  // namespace plosk
