/*
 * Builds a page of buttons that call the SDK directly, and one line of text that the SDK's shared
 * signals overwrite. A press only makes the request; its outcome arrives later through the signals
 * connected here, and some of these lower the spinner again. Text and spinner are shared by the
 * placements, so the latest event wins, whichever placement it came from.
 */
#include "crosspromo/tools/sample_code.hpp"

#include "crosspromo/sdk/cross_promotion_sdk.hpp"
#include "crosspromo/tools/tool_widgets.hpp"
#include "engine/services/settings.hpp"

namespace plosk {

using namespace tool_widgets;

SampleCode::SampleCode() {
  const std::string key = Settings().String("ZentrelCrossPromotionKey.sample");
  Node& page = Page(node, "Cross-promotion sample", kSampleDepth);
  // Two to the row, so each has the room that "Debugger" needs.
  constexpr float kWide = 208;
  Choice(page, "Initialize", {-110, 320}, "", kWide).OnClick(*this, [key] {
    CrossPromotionSdk::Initialize(key, true);
  });
  Choice(page, "Debugger", {110, 320}, "", kWide).OnClick(*this, [key] { CrossPromotionSdk::OpenDebugger(key, key); });
  log = Note(page, {0, -260}, 50);
  loadingUI =
      AddImage(page, "ui/spinner", {.name = "Loading", .at = {0, -330}, .size = {64, 64}}).node.SetActive(false);

  CrossPromotionCallbacks& sdk = CrossPromotionCallbacks::Shared();
  sdk.OnInitializedEvent.Connect(*this, [this] { Report("Initialized"); });
  sdk.OnInitializeFailedEvent.Connect(*this, [this](const ErrorInfo&) { Report("Initialize failed"); });
  float y = 170;
  // The exchange hands over the current height and stores the next, so the first row lies at 170,
  // the second at 20.
  for (const AdType placement : kPromotionPlacements) AddPlacement(page, placement, std::exchange(y, y - 150));
}

void SampleCode::AddPlacement(Node& page, AdType placement, float y) {
  const std::string name(NameOf(placement));
  const bool isFullScreen = IsFullScreen(placement);
  Note(page, {0, y + 60}, 40, name);
  Choice(page, "Load", {-208, y}, "Load" + name).OnClick(*this, [this, placement] {
    loadingUI->SetActive(true);
    CrossPromotionSdk::Load(placement);
  });
  Choice(page, "Show", {0, y}, "Show" + name).OnClick(*this, [=, this] {
    // Only a full-screen placement raises the spinner here, because only for those do the closed
    // and fallback events below lower it. For a banner it would stay up until some load event
    // came.
    if (isFullScreen) loadingUI->SetActive(true);
    CrossPromotionSdk::Show(placement);
  });
  if (!isFullScreen)
    Choice(page, "Hide", {208, y}, "Hide" + name).OnClick(*this, [placement] { CrossPromotionSdk::Close(placement); });

  const auto report = [this, name](const char* event, bool endsLoading) {
    // Taking any arguments lets one handler fit signals that carry different details. The captures
    // are copies, since the handler runs long after AddPlacement has returned.
    return [=, this](const auto&...) {
      Report(name + " " + event);
      if (endsLoading) loadingUI->SetActive(false);
    };
  };
  PlacementCallbacks& sdk = CrossPromotionCallbacks::Shared().Of(placement);
  sdk.OnLoadedEvent.Connect(*this, report("loaded", true));
  sdk.OnLoadFailedEvent.Connect(*this, report("load failed", true));
  sdk.OnDisplayFinishedEvent.Connect(*this, report("display finished", false));
  sdk.OnDisplayClosedEvent.Connect(*this, report("display closed", isFullScreen));
  sdk.OnFallbackEvent.Connect(*this, report("fallback", isFullScreen));
}

void SampleCode::Report(const std::string& status) {
  log->Set(status);
  LogInfo("{}", status);
}

}  // namespace plosk
