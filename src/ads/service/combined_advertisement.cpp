/*
 * Walks one ad request down a list of networks until one of them answers. Show stores the request
 * in pending and starts at the first network, Fallback moves on to the next, and an answer clears
 * pending before it reaches the caller.
 */
#include "ads/service/combined_advertisement.hpp"

namespace plosk {

void CombinedAdvertisement::Show(AdResultHandler onResult, std::any eventData) {
  if (currentServiceIndex < networks.size()) {
    IAdvertisementsService& last = *networks[currentServiceIndex].Service;
    if (last.IsAdsShowing(adType)) {
      if (IsFullScreen(adType)) return LogWarning("Trying to close a wrong method.");
      last.CloseAds(adType);
    }
  }
  const auto answer = [this, onResult = std::move(onResult)](bool success, bool cancelled, AdType type) {
    pending.reset();  // First, since the handler may make the next request.
    Invoke(onResult, success, cancelled, type);
  };
  pending = Request{Bind(*this, answer), std::move(eventData)};
  currentServiceIndex = 0;
  AskCurrentNetwork();
}

void CombinedAdvertisement::Fallback() {
  // A fallback that arrives after the answer finds nothing pending and is ignored.
  if (!pending) return;
  ++currentServiceIndex;
  AskCurrentNetwork();
}

void CombinedAdvertisement::AskCurrentNetwork() {
  // A copy, because an answer given during Show resets pending, which would destroy the handler
  // while it runs.
  const Request request = *pending;
  // With three networks, index 3 means that all three have passed; the caller gets a failure that
  // is not a cancellation.
  if (currentServiceIndex >= networks.size()) return request.onResult(false, false, adType);
  networks[currentServiceIndex].Service->Show(adType, request.onResult, Bind(*this, &CombinedAdvertisement::Fallback),
                                              request.eventData);
}

void CombinedAdvertisement::LoadAd() {
  for (const auto& network : networks) network.Service->LoadAd(adType);
}

void CombinedAdvertisement::Close() {
  // A banner that is no longer wanted must not fall back to the next network later.
  if (!IsFullScreen(adType)) pending.reset();
  for (const auto& network : networks) network.Service->CloseAds(adType);
}

}  // namespace plosk
