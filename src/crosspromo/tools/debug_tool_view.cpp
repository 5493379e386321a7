/*
 * Builds a debug panel that runs a controller of its own, apart from the SDK's, in test or live
 * mode. Switching the mode destroys that controller and makes a new one with the other key. Each
 * placement has a page whose buttons call the current controller, while the events come back
 * through toolCallbacks. Those belong to the panel and not to the controller, so the pages stay
 * connected through a switch. The page buttons are locked until the session has opened.
 */
#include "crosspromo/tools/debug_tool_view.hpp"

#include "crosspromo/sdk/cross_promotion_config.hpp"
#include "crosspromo/tools/tool_widgets.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"

namespace plosk {
namespace {

using namespace tool_widgets;

// The keys repeat the field names as they are spelled, and enums are written by name so that they
// can be read.
Json Describe(const AdInfo& ad) {
  return {{"Id", ad.Id},
          {"DestinationName", ad.DestinationName},
          {"LandingType", ad.LandingType},
          {"LadingDestination", ad.LadingDestination},
          {"ImpressionPostbackUrl", ad.ImpressionPostbackUrl},
          {"PlacementType", NameOf(ad.PlacementType)},
          {"SkippableTime", ad.SkippableTime},
          {"StartAsMute", ad.StartAsMute},
          {"ResourceType", NameOf(ad.ResourceType)},
          {"ResourceUrl", ad.ResourceUrl}};
}

Json Describe(const AdErrorInfo& error) {
  return {{"AdType", NameOf(error.AdType)}, {"ErrorType", NameOf(error.ErrorType)}, {"Message", error.Message}};
}

}  // namespace

DebugToolView::DebugToolView(std::string devKey, std::string liveKey)
    : devKey(std::move(devKey)), liveKey(std::move(liveKey)), panel(Page(node, "Debug panel", kDebuggerDepth)) {
  infoText = Note(panel, {0, 290}, 170);
  // Test and Live share one place. ResetCrossPromotion shows the one that leads to the other mode.
  testButton = Choice(panel, "Test", {-104, 140}).OnClick(*this, [this] { ResetCrossPromotion(true); });
  liveButton = Choice(panel, "Live", {-104, 140}).OnClick(*this, [this] { ResetCrossPromotion(false); });
  initializeButton =
      Choice(panel, "Initialize", {104, 140}, "InitializePanel").OnClick(*this, [this] { controller->Initialize(); });
  initializeStateText = Note(panel, {0, 50}, 40);
  Choice(panel, "Close", {0, -340}, "ClosePanel").OnClick(*this, [this] { panel.SetActive(false); });

  // One above the other, as "Interstitial" takes more than a third of the row.
  constexpr float kPageButtonWidth = 240;
  float y = -20;
  for (const AdType placement : kPromotionPlacements) {
    const std::string name(NameOf(placement));
    auto& page = Page(node, name, kDebuggerDepth + 1).Add<DebugToolAdView>(*this, placement);
    page.node.SetActive(false);
    // exchange hands out the current y and moves on: the first button is at -20, the second at
    // -110.
    pageButtons.emplace_back(Choice(panel, name, {0, std::exchange(y, y - 90)}, "Open" + name, kPageButtonWidth)
                                 .OnClick(page, &DebugToolAdView::Show));
  }
  // Both handlers are connected before the first ResetCrossPromotion below, whose session result
  // they have to catch.
  toolCallbacks.OnInitializedEvent.Connect(*this, [this] { ShowSessionState("State: SDK Initialized", true); });
  toolCallbacks.OnInitializeFailedEvent.Connect(
      *this, [this](const ErrorInfo&) { ShowSessionState("State: SDK Initialize failed", false); });
  ResetCrossPromotion(true);
}

void DebugToolView::ResetCrossPromotion(bool debugMode) {
  if (controller) controller->node.Destroy();
  const std::string& key = debugMode ? devKey : liveKey;
  controller = node.AddChild("Sdk").Add<CrossPromotionController>(key, debugMode, "", toolCallbacks);
  // This comes before Initialize, so that it cannot wipe a state the new session has already
  // reported.
  ShowSessionState("", false);
  controller->Initialize();
  testButton->node.SetActive(!debugMode);
  liveButton->node.SetActive(debugMode);
  infoText->Set(fmt::format("SDK {}\n{}\n{}\n{}", CrossPromotionConfig::SdkVersion,
                            Platform::Get<IDeviceInfo>().OperatingSystem(), key, controller->networks.url));
}

void DebugToolView::ShowSessionState(std::string_view state, bool isInitialized) {
  initializeStateText->Set(state);
  // The button stays usable while there is no session, so a failed one can be tried again.
  initializeButton->SetInteractable(!isInitialized);
  for (const auto& button : pageButtons) button->SetInteractable(isInitialized);
}

DebugToolAdView::DebugToolAdView(DebugToolView& owner, AdType adType) : tool(owner), placement(adType) {
  // The button keeps the method and looks up the controller at each click, because a change of
  // mode replaces it. A stored controller would be the destroyed one.
  const auto call = [this](const std::string& caption, float x, void (CrossPromotionController::*method)(AdType)) {
    return &Choice(node, caption, {x, 290}, "Page" + caption).OnClick(*this, [this, method] {
      std::invoke(method, *tool.controller, placement);
    });
  };
  loadButton = call("Load", -208, &CrossPromotionController::Load);
  showButton = call("Show", 0, &CrossPromotionController::Show);
  hideButton = call("Hide", 208, &CrossPromotionController::Close);
  // The button is made on each page and merely hidden for full-screen ads, so the other methods
  // can use it without a check.
  hideButton->node.SetActive(placement == AdType::Banner);
  placementValueText = Note(node, {0, 366}, 40);
  stateText = Note(node, {0, 214}, 40);
  logsText = Note(node, {0, -50}, 470);
  // Indented JSON reads only from a straight left edge.
  logsText->look.align = TextAlign::Left;
  Choice(node, "Back", {0, -340}).OnClick(*this, [this] { node.SetActive(false); });
  Listen(tool.toolCallbacks.Of(placement));
}

void DebugToolAdView::Listen(PlacementCallbacks& callbacks) {
  callbacks.OnLoadedEvent.Connect(*this, [this](const AdInfo& ad) {
    Report("loaded", Describe(ad));
    SetLoaded(true);
  });
  callbacks.OnLoadFailedEvent.Connect(*this, [this](const AdErrorInfo& error) {
    Report("load failed", Describe(error));
    SetLoaded(false);
  });
  callbacks.OnDisplayFinishedEvent.Connect(*this, [this](const AdInfo& ad) {
    Report("show finished", Describe(ad));
    hideButton->SetInteractable(true);
  });
  callbacks.OnDisplayClosedEvent.Connect(*this, [this](const AdInfo* ad) {
    // A full-screen ad closes with a null pointer, as its data is already cleared. Json() then
    // prints "null", while std::nullopt would print no details at all.
    Report("show closed", ad ? Describe(*ad) : Json());
    SetLoaded(false);
    hideButton->SetInteractable(false);
  });
  callbacks.OnFallbackEvent.Connect(*this, [this] { Report("fallback", std::nullopt); });
}

void DebugToolAdView::Show() {
  node.SetActive(true);
  // A change of mode sends the page no event of its own, so the buttons are set from the current
  // controller each time the page opens.
  SetLoaded(tool.controller->IsInitialized() && tool.controller->IsLoaded(placement));
  hideButton->SetInteractable(tool.controller->IsShowing(placement));
  placementValueText->Set(fmt::format("Placement(%): {}", tool.controller->RatioOf(placement)));
}

void DebugToolAdView::SetLoaded(bool isLoaded) {
  loadButton->SetInteractable(!isLoaded);
  showButton->SetInteractable(isLoaded);
}

void DebugToolAdView::Report(std::string_view event, const std::optional<Json>& details) {
  const std::string line = fmt::format("{} {}", NameOf(placement), event);
  stateText->Set("State: " + line);
  // Invalid UTF-8 in the details is replaced, as dump would otherwise throw. Without details the
  // line stands alone.
  logsText->Set(details ? line + ":\n" + details->dump(2, ' ', false, Json::error_handler_t::replace) : line);
}

}  // namespace plosk
