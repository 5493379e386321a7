/*
 * Plays the part of an ad network, keeping one slot of state for each ad unit. Load starts a
 * fetch, which waits for the start-up to finish, marks the slot ready or not and reports the
 * result. Show then puts up a banner or rectangle that stays until Hide, or hands over to a
 * full-screen ad that reports its own closing. What happens is logged, and unit events also go out
 * through onUnitEvent.
 */
#include "platform/standins/mediation_stand_in.hpp"

#include "engine/drawing/screen.hpp"
#include "engine/services/settings.hpp"
#include "platform/standins/event_log.hpp"
#include "platform/standins/test_ads.hpp"

namespace plosk {

void MediationStandIn::Initialize(const std::string& /*sdkKey*/) { Start(StartUp()); }

Routine MediationStandIn::StartUp() {
  co_await UnscaledSeconds(Settings().Number("ads.delay"));
  // Set before the signal, so that its listeners already find IsInitialized true.
  initialized = true;
  EventLog::Record("ads", "initialized");
  onInitialized.Emit();
}

void MediationStandIn::Load(AdType type, const std::string& unit) {
  slots[unit].type = type;
  // A second Load during a fetch starts nothing, so one report answers both.
  if (!std::exchange(slots[unit].isLoading, true)) Start(Fetch(unit));
}

// Takes the unit by value, as the coroutine outlives the caller's reference.
Routine MediationStandIn::Fetch(std::string unit) {
  co_await Until([this] { return initialized; });
  Record(unit, "load");
  co_await UnscaledSeconds(Settings().Number("ads.delay"));
  AdSlot& slot = slots[unit];
  // Cleared before the report, so that a listener can call Load again from within the event.
  slot.isLoading = false;
  slot.isReady = Settings().String("ads.outcome") != "no-fill";
  Report(unit, slot.isReady ? AdUnitEvent::Loaded : AdUnitEvent::LoadFailed);
}

bool MediationStandIn::IsReady(const std::string& unit) const { return slots.contains(unit) && slots.at(unit).isReady; }

void MediationStandIn::Show(const std::string& unit) {
  AdSlot& slot = slots[unit];
  if (IsFullScreen(slot.type)) return ShowFullScreen(unit);
  // Showing leaves isReady set, so a hidden banner can come back without another Load.
  if (slot.view || !slot.isReady) return;
  slot.view = slot.type == AdType::Banner ? test_ads::Banner() : test_ads::MediumRectangle(slot.position);
  Record(unit, "show");
}

void MediationStandIn::ShowFullScreen(const std::string& unit) {
  AdSlot& slot = slots[unit];
  // The exchange runs first and uses up the ad even when the outcome is "broken"; each further
  // show needs a new Load.
  if (!std::exchange(slot.isReady, false) || Settings().String("ads.outcome") == "broken") {
    Start(FailToDisplay(unit));
    return;
  }
  Record(unit, "show");
  const bool isRewarded = slot.type == AdType::Reward;
  // As on a phone, the suspended game hears of the reward only as the ad closes.
  const auto onClosed = [this, unit, isRewarded](bool wasWatched) {
    if (isRewarded && wasWatched) Report(unit, AdUnitEvent::RewardReceived);
    Report(unit, AdUnitEvent::Hidden);
  };
  test_ads::FullScreen(isRewarded, Settings().Int(isRewarded ? "ads.rewardedSeconds" : "ads.interstitialSeconds"),
                       Bind(*this, onClosed));
}

Routine MediationStandIn::FailToDisplay(std::string unit) {
  // Waits a frame so that the failure arrives after Show has returned.
  co_await NextFrame();
  Report(unit, AdUnitEvent::DisplayFailed);
}

void MediationStandIn::Hide(const std::string& unit) {
  if (!slots[unit].view) return;
  slots[unit].view->Destroy();
  Record(unit, "hide");
}

void MediationStandIn::SetPlacement(const std::string& unit, const std::string& placement) {
  Record(unit, "placed as " + placement);
}

void MediationStandIn::SetLocalExtraParameter(const std::string& unit, const std::string& key,
                                              const std::string& /*value*/) {
  Record(unit, "given " + key);
}

IAdMediation::Layout MediationStandIn::GetBannerLayout(const std::string& /*unit*/) const {
  // In pixels, centred and flush with the bottom. At 1.5 pixels per unit the size is 960 by 135,
  // so on a 1080 by 1920 screen the corner is at (60, 1785).
  const Vec2 size = test_ads::kBannerSize * Screen().PixelsPerUnit();
  return {(Vec2(Screen().Pixels()) - size) * Vec2(.5f, 1), size};
}

void MediationStandIn::Record(const std::string& unit, std::string_view what) {
  EventLog::Record("ads", fmt::format("{} {}", NameOf(slots[unit].type), what));
}

void MediationStandIn::Report(const std::string& unit, AdUnitEvent event) {
  // Logged before it is emitted, so that whatever a listener logs in response comes after its
  // cause.
  Record(unit, NameOf(event));
  onUnitEvent.Emit(unit, event);
}

}  // namespace plosk
