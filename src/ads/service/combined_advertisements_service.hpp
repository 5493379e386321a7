#pragma once

#include <map>

#include "ads/service/combined_advertisement.hpp"

namespace plosk {

// Puts several ad networks behind one front. Add them all, initialise, and then register each format.
class CombinedAdvertisementsService {
 public:
  // The heavier network is asked first. It must outlive this service.
  void AddService(int weight, IAdvertisementsService& network);
  void Initialize();
  void Register(AdType adType, const std::string& adUnit);

  // Fails at once when no network is available or the format is not registered.
  void Show(AdType adType, AdResultHandler onResult, std::any eventData = {});
  void LoadAd(AdType adType);
  void CloseAds(AdType adType);

  // Each is true if it is of any network.
  bool IsAvailable() const;
  bool IsAdReady(AdType adType) const;
  bool IsAdsShowing(AdType adType) const;
  // All zeros while no banner shows.
  BannerRect GetBannerSize() const;

 private:
  CombinedAdvertisement::Networks networks;
  std::map<AdType, CombinedAdvertisement> adsTable;
};

}  // namespace plosk
