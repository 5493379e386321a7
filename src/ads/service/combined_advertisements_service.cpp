/*
 * Keeps the list of networks and, for each registered ad format, a CombinedAdvertisement that
 * walks that list. Setup calls go to every network; Show, LoadAd and CloseAds go through the
 * format's table entry, and the queries ask the networks directly. Networks have to be added
 * first, since a format starts loading as soon as it is registered.
 */
#include "ads/service/combined_advertisements_service.hpp"

#include <algorithm>

#include "ads/service/cross_promotion_callbacks.hpp"

namespace plosk {

void CombinedAdvertisementsService::AddService(int weight, IAdvertisementsService& network) {
  networks.push_back({weight, &network});
  // Stable, so equal weights keep the order of adding: 5, 10, 5 becomes 10, then the first 5, then
  // the second.
  std::ranges::stable_sort(networks, std::greater(), &CombinedAdvertisementServiceInfo::Weight);
}

void CombinedAdvertisementsService::Initialize() {
  for (const auto& network : networks) network.Service->Initialize();
}

void CombinedAdvertisementsService::Register(AdType adType, const std::string& adUnit) {
  for (const auto& network : networks) network.Service->Register(adType, adUnit);
  // A repeated registration reaches the networks above but leaves the existing format as it is.
  if (adType == AdType::None || adUnit.empty() || adsTable.contains(adType)) return;
  if (NameOf(adType).empty()) return LogError("There is no type for {}!", ToInt(adType));
  // Built in place, as the fallback signal is connected to this very object; entries of a std::map
  // do not move when others are added.
  CombinedAdvertisement& format = adsTable.try_emplace(adType, adType, networks).first->second;
  CrossPromotionCallbacks::Shared().Of(adType).OnFallbackEvent.Connect(format, &CombinedAdvertisement::Fallback);
  format.LoadAd();
}

void CombinedAdvertisementsService::Show(AdType adType, AdResultHandler onResult, std::any eventData) {
  if (!IsAvailable() || !adsTable.contains(adType)) return Invoke(onResult, false, false, adType);
  adsTable.at(adType).Show(std::move(onResult), std::move(eventData));
}

void CombinedAdvertisementsService::LoadAd(AdType adType) {
  if (adsTable.contains(adType)) adsTable.at(adType).LoadAd();
}

void CombinedAdvertisementsService::CloseAds(AdType adType) {
  if (adsTable.contains(adType)) adsTable.at(adType).Close();
}

bool CombinedAdvertisementsService::IsAvailable() const {
  return std::ranges::any_of(networks, [](const auto& network) { return network.Service->IsAvailable(); });
}

bool CombinedAdvertisementsService::IsAdReady(AdType adType) const {
  return std::ranges::any_of(networks, [=](const auto& network) { return network.Service->IsAdReady(adType); });
}

bool CombinedAdvertisementsService::IsAdsShowing(AdType adType) const {
  return std::ranges::any_of(networks, [=](const auto& network) { return network.Service->IsAdsShowing(adType); });
}

BannerRect CombinedAdvertisementsService::GetBannerSize() const {
  for (const auto& network : networks) {
    if (network.Service->IsAdsShowing(AdType::Banner)) return network.Service->GetBannerSize();
  }
  return {};
}

}  // namespace plosk
