/*
 * Builds a view and a controller for each placement in kPromotionPlacements, and passes Load, Show
 * and Close on to the controller of the requested type. Initialize sends the session request,
 * whose answer brings the ratios that Show hands over. The placements share one set of networks
 * and resources.
 */
#include "crosspromo/sdk/cross_promotion_controller.hpp"

#include "crosspromo/sdk/cross_promotion_config.hpp"
#include "crosspromo/views/cross_promotion_banner_ui.hpp"
#include "crosspromo/views/cross_promotion_full_screen_ui.hpp"

namespace plosk {
namespace {

std::string NewGuid() {
  // Only the x characters are replaced; the fixed 4 and 8 give the form of a version 4 UUID.
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[CosmeticRandom().Range(0, 16)];
  }
  return guid;
}

}  // namespace

CrossPromotionController::CrossPromotionController(const std::string& adKey, bool debugMode, const std::string& userId,
                                                   CrossPromotionCallbacks& callbacks)
    : networks(CrossPromotionConfig::Url(debugMode), adKey, userId.empty() ? NewGuid() : userId), callbacks(callbacks) {
  for (const AdType placement : kPromotionPlacements) {
    Node& home = node.AddChild(fmt::format("House{}", NameOf(placement)));
    // The view has to exist first, because the ad controller is built with a reference to it.
    const auto partsWith = [&](CrossPromotionView& view) {
      return PlacementParts{placement, networks, resources, view, callbacks.Of(placement)};
    };
    if (IsFullScreen(placement)) {
      auto& view = home.Add<CrossPromotionFullScreenUI>(networks);
      // The close button takes the same way as a Close from outside.
      view.onClosePressed.Connect(*this, [this, placement] { Close(placement); });
      adControllers[placement] = home.Add<CrossPromotionFullScreenController>(partsWith(view));
    } else {
      auto& view = home.Add<CrossPromotionBannerUI>(networks);
      adControllers[placement] = home.Add<CrossPromotionBannerController>(partsWith(view));
    }
  }
}

void CrossPromotionController::Initialize() {
  if (IsInitialized()) return LogError("[ZCrossPromotion.Controller] Already initialized");
  // A call while the request is still out is ignored silently. Both answers clear the flag, so
  // Initialize can be tried again after an error.
  if (std::exchange(isSendingSession, true)) return;
  const auto onAnswer = [this](const AdPlacementRatio& answer) {
    isSendingSession = false;
    // Stored before the event, so that a listener that shows an ad at once already finds the new
    // ratios.
    ratios = answer;
    callbacks.OnInitializedEvent.Emit();
  };
  const auto onError = [this](const ErrorInfo& error) {
    isSendingSession = false;
    callbacks.OnInitializeFailedEvent.Emit(error);
  };
  networks.SendSessionProtocol(Bind(*this, onAnswer), Bind(*this, onError));
}

// Null, after an error line, for a type without a placement; Load, Show and Close then do nothing
// more.
CrossPromotionAdController* CrossPromotionController::ControllerFor(std::string_view operation, AdType adType) const {
  if (adControllers.contains(adType)) return adControllers.at(adType).Get();
  LogError("[ZCrossPromotion.Controller] {} / AdType: None", operation);
  return nullptr;
}

void CrossPromotionController::Load(AdType adType) {
  if (auto* controller = ControllerFor("Load", adType)) controller->Load();
}

void CrossPromotionController::Show(AdType adType) {
  if (auto* controller = ControllerFor("Show", adType)) controller->Show(RatioOf(adType));
}

void CrossPromotionController::Close(AdType adType) {
  if (auto* controller = ControllerFor("Close", adType)) controller->Close();
}

}  // namespace plosk
