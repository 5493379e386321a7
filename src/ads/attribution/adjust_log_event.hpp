#pragma once

#include <vector>

#include "ads/publisher/event_param.hpp"
#include "platform/attribution.hpp"

namespace plosk {

// The build's event tokens, from the settings. Those of the milestone levels are FirstClearLog's own.
struct AdjustEventTokens {
  AttributionToken Revenue;
  AttributionToken InterstitialAdImpression;
  AttributionToken RewardAdImpression;
  AttributionToken LevelStart;
  AttributionToken Purchase_Initiated;
  AttributionToken SessionStart;
  AttributionToken BonusSpin;
};

// Reports milestones to the attribution service: AdjustLogEvent::LogEvent(AdjustLogEvent::Token().LevelStart).
struct AdjustLogEvent {
  static AdjustEventTokens Token();
  // An empty token sends nothing.
  static void LogEvent(const AttributionToken& token, const std::vector<EventParam>& args = {});
  // Sends nothing unless the level is a milestone.
  static void FirstClearLog(int level);
  // Takes the store's localized price.
  static void LogIAPEventToAdjust(const AttributionRevenue& purchase);
};

}  // namespace plosk
