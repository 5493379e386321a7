#pragma once

#include "ads/sdk/routine_host.hpp"
#include "ads/service/advertisements_service.hpp"
#include "platform/ad_mediation.hpp"

namespace plosk {

// What the mediation network's formats share: one ad unit, its events, and the request under way.
class MediatedAd : public IAdvertisement, public Object {
 public:
  MediatedAd(IAdMediation& sdk, IRoutineHost& routineHost) : sdk(sdk), routineHost(routineHost) {}

  void Initialize(AdType type, const std::string& adUnit) override;
  void Show(AdResultHandler onResult, const std::any& eventData) override;
  bool IsRunning() const override { return isRunning; }
  bool IsShowing() const override { return isShowing; }
  const std::string& AdUnitId() const { return adUnitId; }

 protected:
  virtual void OnEvent(AdUnitEvent event) = 0;
  // Puts the loaded ad on screen, if it is still wanted.
  virtual void Present() = 0;

  // Does nothing when the request has had its answer.
  void Answer(bool success, bool cancelled) { Invoke(std::exchange(resultEvent, {}), success, cancelled, adType); }
  // Stops loading until the next request, and fails the one that waits.
  void GiveUp();

  IAdMediation& sdk;
  IRoutineHost& routineHost;
  AdType adType = AdType::None;
  std::string adUnitId;
  int retryAttempt = 0;
  bool isRunning = false;
  bool isShowing = false;
  bool isLoading = false;

 private:
  AdResultHandler resultEvent;
};

}  // namespace plosk
