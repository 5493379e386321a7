#pragma once

#include "engine/ui/scroll_view.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {

// Ticks while the scroll view on its node moves: the faster, the more often.
class PlayScrollSound : public Component {
 public:
  void OnUpdate() override {
    travelled += std::abs(scrollRect.Velocity()) * Time().unscaledDelta;
    if (travelled < kUnitsPerTick) return;
    travelled = std::fmod(travelled, kUnitsPerTick);
    SoundSFX::Play(SFXIndex::Scroll);
  }

 private:
  static constexpr float kUnitsPerTick = 100;

  const ScrollView& scrollRect = node.Require<ScrollView>();
  float travelled = 0;
};

}  // namespace plosk
