#pragma once

#include "ads/service/ad_info.hpp"
#include "engine/scene/signal.hpp"

namespace plosk {

struct PlacementCallbacks {
  Signal<const AdInfo&> OnLoadedEvent;
  Signal<const AdErrorInfo&> OnLoadFailedEvent;
  // A banner is on screen; a full-screen ad was watched for long enough, to its end, or skipped.
  Signal<const AdInfo&> OnDisplayFinishedEvent;
  // Null for a full-screen ad, which has been released by then.
  Signal<const AdInfo*> OnDisplayClosedEvent;
  // The show was declined, and another network should have it.
  Signal<> OnFallbackEvent;
};

// Every result leaves the SDK through these.
struct CrossPromotionCallbacks {
  // Those of CrossPromotionSdk. The debug panel has its own.
  static CrossPromotionCallbacks& Shared() {
    static CrossPromotionCallbacks shared;
    return shared;
  }

  PlacementCallbacks& Of(AdType placement) { return placements[placement]; }

  Signal<> OnInitializedEvent;
  Signal<const ErrorInfo&> OnInitializeFailedEvent;

 private:
  std::map<AdType, PlacementCallbacks> placements;
};

}  // namespace plosk
