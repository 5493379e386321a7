#pragma once

#include "engine/scene.hpp"
#include "platform/attribution.hpp"

namespace plosk {

// Writes what it is told to the event log, without tokens or secrets.
class AttributionStandIn : public Component, public IAttribution {
 public:
  void StartSession(const AttributionConfig& config) override;
  void Track(const AttributionEvent& event) override;
};

}  // namespace plosk
