#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/date_time.hpp"
#include "engine/scene/signal.hpp"
#include "platform/ad_type.hpp"

namespace plosk {

using AdResultHandler = std::function<void(bool success, bool cancelled, AdType adType)>;

// In screen pixels.
struct BannerRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// One format of one network.
class IAdvertisement {
 public:
  virtual ~IAdvertisement() = default;

  virtual void Initialize(AdType adType, const std::string& adUnit) = 0;
  virtual void Show(AdResultHandler onResult, const std::any& eventData) = 0;
  virtual bool IsAdReady() const = 0;
  virtual void LoadAd() = 0;
  virtual void Close() = 0;
  // A request is under way, whether or not its ad is on screen yet.
  virtual bool IsRunning() const = 0;
  virtual bool IsShowing() const = 0;
  // When it was last shown.
  virtual DateTime GetWatchedTime() const = 0;
};

// One ad network.
class IAdvertisementsService {
 public:
  virtual ~IAdvertisementsService() = default;

  virtual void Initialize() = 0;
  virtual bool IsAvailable() const = 0;
  virtual bool IsAdReady(AdType adType) const = 0;
  virtual void Register(AdType adType, const std::string& adUnit) = 0;
  // Calls at most one of the two, once: `onFallback` when the next network should have the request instead.
  virtual void Show(AdType adType, AdResultHandler onResult, Action onFallback, const std::any& eventData) = 0;
  virtual void LoadAd(AdType adType) = 0;
  virtual void CloseAds(AdType adType) = 0;
  virtual bool IsAdsShowing(AdType adType) const = 0;
  virtual BannerRect GetBannerSize() const = 0;
  virtual DateTime GetWatchedTime(AdType adType) const = 0;

  // The network has become available.
  Signal<> OnInitializedEvent;
};

}  // namespace plosk
