/*
 * Ties an ad unit to the SDK's events, starts loading at once and admits one request at a time.
 */
#include "ads/mediation/mediated_ad.hpp"

namespace plosk {

void MediatedAd::Initialize(AdType type, const std::string& adUnit) {
  adType = type;
  adUnitId = adUnit;
  sdk.onUnitEvent.Connect(*this, [this](const std::string& unit, AdUnitEvent event) {
    if (unit == adUnitId) OnEvent(event);
  });
  LoadAd();
}

void MediatedAd::Show(AdResultHandler onResult, const std::any& /*eventData*/) {
  if (isRunning) return;
  resultEvent = std::move(onResult);
  isRunning = true;
  IsAdReady() ? Present() : LoadAd();
}

void MediatedAd::GiveUp() {
  // The flags are cleared before the answer, so a handler that calls Show again is not turned
  // away.
  isRunning = isLoading = false;
  retryAttempt = 0;
  Answer(false, false);
}

}  // namespace plosk
