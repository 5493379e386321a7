/*
 * Turns milestones and purchases into attribution events. Tokens are looked up by name in the
 * settings at each call, and all senders end in Track, which drops the event if the platform has
 * no service or the token is empty.
 */
#include "ads/attribution/adjust_log_event.hpp"

#include "engine/services/settings.hpp"
#include "platform/platform.hpp"

namespace plosk {

namespace {

AttributionToken TokenNamed(const std::string& name) {
  const std::string key = "attribution.tokens." + name;
  // A missing setting gives an empty token, which switches that event off without an error.
  // FirstClearLog(20) looks for "attribution.tokens.Level_20_Clear".
  return {name, Settings().Has(key) ? Settings().String(key) : ""};
}

std::string TextOf(const EventParam& param) {
  // A numeric value wins over a text, and a parameter with neither is sent as empty text.
  return param.NumericValue ? fmt::to_string(*param.NumericValue) : param.StringValue.value_or("");
}

void Track(const AttributionEvent& event) {
  auto* service = Platform::Find<IAttribution>();
  if (service && !event.kind.token.empty()) service->Track(event);
}

}  // namespace

AdjustEventTokens AdjustLogEvent::Token() {
  // The tokens fill the struct by position, so this order must match its fields; a swap would
  // compile and report the wrong event.
  return {TokenNamed("Revenue"),    TokenNamed("InterstitialAdImpression"), TokenNamed("RewardAdImpression"),
          TokenNamed("LevelStart"), TokenNamed("Purchase_Initiated"),       TokenNamed("SessionStart"),
          TokenNamed("BonusSpin")};
}

void AdjustLogEvent::LogEvent(const AttributionToken& token, const std::vector<EventParam>& args) {
  AttributionEvent event{.kind = token};
  for (const EventParam& param : args) event.callbackParameters.emplace_back(param.Key, TextOf(param));
  Track(event);
}

// The milestones are the levels that have a token.
void AdjustLogEvent::FirstClearLog(int level) { LogEvent(TokenNamed(fmt::format("Level_{}_Clear", level))); }

void AdjustLogEvent::LogIAPEventToAdjust(const AttributionRevenue& purchase) {
  Track({.kind = Token().Revenue, .revenue = purchase});
}

}  // namespace plosk
