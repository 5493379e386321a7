#pragma once

#include <optional>
#include <vector>

#include "ads/service/advertisements_service.hpp"

namespace plosk {

struct CombinedAdvertisementServiceInfo {
  int Weight;
  IAdvertisementsService* Service;
};

// One format across all networks: a request walks down the list until a network answers it.
class CombinedAdvertisement : public Object {
 public:
  using Networks = std::vector<CombinedAdvertisementServiceInfo>;

  CombinedAdvertisement(AdType adType, const Networks& networks) : adType(adType), networks(networks) {}

  void Show(AdResultHandler onResult, std::any eventData);
  void LoadAd();
  void Close();
  // Hands the pending request, if there is one, to the next network.
  void Fallback();

 private:
  struct Request {
    AdResultHandler onResult;
    std::any eventData;
  };

  void AskCurrentNetwork();

  const AdType adType;
  const Networks& networks;
  size_t currentServiceIndex = 0;
  std::optional<Request> pending;
};

}  // namespace plosk
