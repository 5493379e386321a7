#pragma once

#include <map>

#include "engine/scene.hpp"
#include "platform/ad_mediation.hpp"

namespace plosk {

// Serves test ads. The setting "ads.outcome" is "fill", "no-fill" (loads fail) or "broken" (full-screen ads load but
// cannot be shown); "ads.delay" is the seconds that starting and loading take.
class MediationStandIn : public Component, public IAdMediation {
 public:
  void Initialize(const std::string& sdkKey) override;
  bool IsInitialized() const override { return initialized; }
  void Load(AdType type, const std::string& unit) override;
  bool IsReady(const std::string& unit) const override;
  void Show(const std::string& unit) override;
  void Hide(const std::string& unit) override;
  void SetPosition(const std::string& unit, Vec2 position) override { slots[unit].position = position; }
  void SetPlacement(const std::string& unit, const std::string& placement) override;
  void SetLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override;
  Layout GetBannerLayout(const std::string& unit) const override;
  float GetAdaptiveBannerHeight() const override { return 50; }

 private:
  struct AdSlot {
    AdType type = AdType::None;
    bool isLoading = false;
    bool isReady = false;
    Vec2 position{0};
    Ref<Node> view;
  };

  Routine StartUp();
  Routine Fetch(std::string unit);
  Routine FailToDisplay(std::string unit);
  void ShowFullScreen(const std::string& unit);
  void Record(const std::string& unit, std::string_view what);
  void Report(const std::string& unit, AdUnitEvent event);

  bool initialized = false;
  std::map<std::string, AdSlot> slots;
};

}  // namespace plosk
