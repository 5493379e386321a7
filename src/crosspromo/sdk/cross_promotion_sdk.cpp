/*
 * Passes plain function calls on to one controller, which the first Initialize adds below the root
 * node. Until then the queries answer false and the commands do nothing.
 */
#include "crosspromo/sdk/cross_promotion_sdk.hpp"

#include "crosspromo/sdk/cross_promotion_controller.hpp"
#include "crosspromo/tools/debug_tool_view.hpp"

namespace plosk::CrossPromotionSdk {
namespace {

Ref<CrossPromotionController> controller;

}  // namespace

void Initialize(const std::string& adKey, bool debugMode, const std::string& userId) {
  if (!controller) {
    Node& home = Node::Root().AddChild("CrossPromotionSdk");
    controller = home.Add<CrossPromotionController>(adKey, debugMode, userId, CrossPromotionCallbacks::Shared());
  }
  controller->Initialize();
}

bool IsInitialized() { return controller && controller->IsInitialized(); }
bool IsLoaded(AdType adType) { return controller && controller->IsLoaded(adType); }
bool IsShowing(AdType adType) { return controller && controller->IsShowing(adType); }

void Load(AdType adType) {
  if (controller) controller->Load(adType);
}

void Show(AdType adType) {
  if (controller) controller->Show(adType);
}

void Close(AdType adType) {
  if (controller) controller->Close(adType);
}

void OpenDebugger(const std::string& devKey, const std::string& liveKey) {
  if (!controller) return;
  auto* panel = controller->node.GetInChildren<DebugToolView>();
  // A panel made earlier is found below the controller's node and opened again, so the two keys
  // count at the first opening only.
  if (!panel) panel = &controller->node.AddChild("Debugger").Add<DebugToolView>(devKey, liveKey);
  panel->Open();
}

// Black is the answer until there is a controller, whose own colour starts as white. A colour set
// before that is dropped.
Color GetBannerBackgroundColor() { return controller ? controller->bannerBackgroundColor : kBlack; }

void SetBannerBackgroundColor(Color color) {
  if (controller) controller->bannerBackgroundColor = color;
}

}  // namespace plosk::CrossPromotionSdk
