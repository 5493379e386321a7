#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.hpp"
#include "instruments.hpp"

namespace plosk::synth {
namespace {

constexpr double kPi = std::numbers::pi;
// Pitch is worked out once for so many samples.
constexpr size_t kBlock = 32;
// Well below half the sample rate, so that nothing folds back as a false note.
constexpr double kHighestHertz = 15000;
constexpr double kVibratoHertz = 5.5;
// A struck note is over after so many decay times, and fades during the last of them.
constexpr double kRingDecays = 6;

double SecondsAt(size_t sample) { return static_cast<double>(sample) / kSampleRate; }

double SmoothStep(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double HertzAt(const Tone& tone, double time) {
  const Instrument& instrument = *tone.instrument;
  const double pitch = std::lerp(tone.pitch, tone.endPitch, std::min(time / tone.seconds, 1.0)) +
                       instrument.bend * std::exp(-time / instrument.bendTime) +
                       instrument.vibrato * std::sin(2 * kPi * kVibratoHertz * time);
  return 440 * std::exp2((pitch - 69) / 12);
}

// A point that turns and shrinks a little with every sample traces a decaying sine, without a call to sin for each.
void AddOvertone(std::vector<float>& samples, const std::vector<double>& hertz, const Overtone& overtone) {
  if (std::ranges::max(hertz) * overtone.ratio > kHighestHertz) return;
  const double shrink = overtone.decay > 0 ? std::exp(-1 / (overtone.decay * kSampleRate)) : 1;
  double x = overtone.gain, y = 0;
  for (size_t start = 0; start < samples.size() && x * x + y * y > 1e-10; start += kBlock) {
    const double angle = 2 * kPi * hertz[start / kBlock] * overtone.ratio / kSampleRate;
    const double cosine = shrink * std::cos(angle), sine = shrink * std::sin(angle);
    for (size_t i = start; i < std::min(start + kBlock, samples.size()); ++i) {
      samples[i] += static_cast<float>(y);
      const double nextX = x * cosine - y * sine;
      y = x * sine + y * cosine;
      x = nextX;
    }
  }
}

// A state-variable filter, which stays stable while its frequency sweeps.
class BandPass {
 public:
  void Tune(double hertz, double resonance) {
    slope = std::tan(kPi * std::min(hertz, kHighestHertz) / kSampleRate);
    damping = 1 / resonance;
  }

  double Filter(double input) {
    const double band = (bandState + slope * (input - lowState)) / (1 + slope * (slope + damping));
    lowState += 2 * slope * band;
    bandState = 2 * band - bandState;
    return band * damping;
  }

 private:
  double slope = 0, damping = 1, bandState = 0, lowState = 0;
};

void AddNoise(std::vector<float>& samples, const std::vector<double>& hertz, const Tone& tone) {
  const NoiseBand& noise = tone.instrument->noise;
  RandomSource random(static_cast<uint64_t>(tone.pitch * 1000 + tone.seconds * kSampleRate));
  // Two in a row, since the skirts of one leave a hiss over a low rumble.
  BandPass first, second;
  double grain = 1;
  for (size_t start = 0; start < samples.size(); start += kBlock) {
    const double centre = hertz[start / kBlock];
    first.Tune(centre, noise.resonance);
    second.Tune(centre, noise.resonance);
    if (random.Value() < noise.grain * SecondsAt(kBlock)) grain = std::pow(random.Value(), 3);

    const double progress = std::min(SecondsAt(start) / tone.seconds, 1.0);
    const double shape = noise.decay > 0 ? std::exp(-progress / noise.decay) : std::pow(std::sin(kPi * progress), 2);
    // A narrow or low band lets less through.
    const double makeUp = std::sqrt(noise.resonance * kSampleRate / (2 * centre));
    for (size_t i = start; i < std::min(start + kBlock, samples.size()); ++i) {
      const double input = random.Range(-1.f, 1.f) * noise.gain * shape * grain * makeUp;
      samples[i] += static_cast<float>(second.Filter(first.Filter(input)));
    }
  }
}

}  // namespace

std::vector<float> RenderTone(const Tone& tone) {
  const Instrument& instrument = *tone.instrument;
  const bool held = instrument.release > 0;
  const double fade = held ? instrument.release : std::ranges::max(instrument.overtones, {}, &Overtone::decay).decay;
  const double length = held ? tone.seconds + fade : fade * kRingDecays;

  std::vector<float> samples(static_cast<size_t>(length * kSampleRate));
  std::vector<double> hertz;
  for (size_t start = 0; start < samples.size(); start += kBlock) hertz.push_back(HertzAt(tone, SecondsAt(start)));

  for (const Overtone& overtone : instrument.overtones) AddOvertone(samples, hertz, overtone);
  if (instrument.noise.gain > 0) AddNoise(samples, hertz, tone);
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = SecondsAt(i);
    samples[i] *= static_cast<float>(SmoothStep(time / instrument.attack) * SmoothStep((length - time) / fade));
  }
  return samples;
}

}  // namespace plosk::synth
