#pragma once

#include "engine/core/files.hpp"

namespace plosk::synth {

// Writes NAME.ogg for every clip of the recipes under `sources`, and the manifest sounds.json. Only clips whose
// samples have changed are compressed again. Throws on any mistake.
void PackSounds(const Path& sources, const Path& out);

}  // namespace plosk::synth
