#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio_mixer.hpp"
#include "shell/sound/sfx_index.hpp"

namespace plosk {

class Component;

// Plays the game's effects by number. A number without a clip logs a line and gives an empty handle.
class SoundSFX {
 public:
  static SoundHandle Play(SFXIndex index, PlayOptions options = {});
  static SoundHandle Play(std::string_view clipName, PlayOptions options = {});
  // For sounds that come in crowds: only a few of the clip's group, or of `cappedId`, play at once.
  static SoundHandle PlayCap(SFXIndex index, std::string_view cappedId = {});
  // PlayCap after so many game seconds, unless the owner is gone by then.
  static void PlayCapDelay(Component& owner, float delay, SFXIndex index, std::string cappedId = {});

  // Empty for a number without a clip.
  static std::string_view ClipOf(SFXIndex index);
};

}  // namespace plosk
