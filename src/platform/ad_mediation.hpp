#pragma once

#include <string>

#include "engine/core/geometry.hpp"
#include "engine/scene/signal.hpp"
#include "platform/ad_type.hpp"

namespace plosk {

PLOSK_ENUM(AdUnitEvent, Loaded, LoadFailed, DisplayFailed, RewardReceived, Hidden);

// The ad-mediation service. It knows each ad by its unit id, and reports on a later frame.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual bool IsInitialized() const = 0;

  // A banner is made at the bottom of the screen and a medium rectangle in its middle, both hidden.
  virtual void Load(AdType type, const std::string& unit) = 0;
  virtual bool IsReady(const std::string& unit) const = 0;
  virtual void Show(const std::string& unit) = 0;
  // Only the player can close a full-screen ad.
  virtual void Hide(const std::string& unit) = 0;

  virtual void SetPosition(const std::string& unit, Vec2 position) = 0;
  virtual void SetPlacement(const std::string& unit, const std::string& placement) = 0;
  // Hands over a header bid, or its error, for the unit's next load.
  virtual void SetLocalExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;

  struct Layout {
    Vec2 corner;
    Vec2 size;
  };
  virtual Layout GetBannerLayout(const std::string& unit) const = 0;
  virtual float GetAdaptiveBannerHeight() const = 0;

  Signal<> onInitialized;
  Signal<const std::string&, AdUnitEvent> onUnitEvent;
};

}  // namespace plosk
