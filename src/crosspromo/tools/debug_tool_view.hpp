#pragma once

#include "crosspromo/sdk/cross_promotion_controller.hpp"
#include "engine/ui.hpp"

namespace plosk {

// Lets a tester work a second instance of the SDK by hand, against the test or the live server. That instance reports
// only to this panel, though it shares the game's cache folder.
class DebugToolView : public Component {
 public:
  DebugToolView(std::string devKey, std::string liveKey);

  void Open() { panel.SetActive(true); }

  CrossPromotionCallbacks toolCallbacks;
  Ref<CrossPromotionController> controller;

 private:
  void ResetCrossPromotion(bool debugMode);
  void ShowSessionState(std::string_view state, bool isInitialized);

  const std::string devKey, liveKey;
  Node& panel;
  Ref<Button> initializeButton, testButton, liveButton;
  Ref<Text> initializeStateText, infoText;
  std::vector<Ref<Button>> pageButtons;
};

// The panel's page for one placement: its buttons, and the latest callback in full.
class DebugToolAdView : public Component {
 public:
  DebugToolAdView(DebugToolView& tool, AdType placement);

  void Show();

 private:
  void Listen(PlacementCallbacks& callbacks);
  void Report(std::string_view event, const std::optional<Json>& details);
  void SetLoaded(bool isLoaded);

  DebugToolView& tool;
  const AdType placement;
  Ref<Button> loadButton, showButton, hideButton;
  Ref<Text> placementValueText, stateText, logsText;
};

}  // namespace plosk
