#pragma once

#include <string_view>
#include <vector>

namespace plosk::synth {

inline constexpr int kSampleRate = 44100;

// One sine wave of a tone, at a multiple of the note's frequency. `decay` is the time to fall to 37%; 0 holds it.
struct Overtone {
  double ratio;
  double gain;
  double decay = 0;
};

// Noise in a band around the note's frequency.
struct NoiseBand {
  double gain = 0;
  // Higher is narrower.
  double resonance = 1;
  // As a share of the note's length; 0 swells and fades over the note instead.
  double decay = 0;
  // How many times a second the loudness jumps, for crumbs and crackle.
  double grain = 0;
};

struct Instrument {
  std::string_view name;
  std::vector<Overtone> overtones;
  NoiseBand noise;
  double attack = 0.002;
  // The fade after the note's end; 0 lets a struck note ring out however short it is.
  double release = 0;
  // The note starts so many semitones off and settles within about `bendTime`.
  double bend = 0;
  double bendTime = 0.02;
  // In semitones.
  double vibrato = 0;
};

// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

// Pitches are in semitones, with middle C at 60. A note glides from one to the other over its length.
struct Tone {
  const Instrument* instrument = nullptr;
  double pitch = 60;
  double endPitch = 60;
  double seconds = 0;

  auto operator<=>(const Tone&) const = default;
};

// Mono samples that begin and end in silence.
std::vector<float> RenderTone(const Tone& tone);

}  // namespace plosk::synth
