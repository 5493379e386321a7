#include "mixdown.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace plosk::synth {
namespace {

constexpr double kReverbSeconds = 1.1;
// A clip is over once it has fallen to this share of its peak.
constexpr float kDiedAway = 0.004f;

size_t FramesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

float PeakOf(Frame frame) { return std::max(std::abs(frame.left), std::abs(frame.right)); }
float PeakOf(const std::vector<Frame>& frames) {
  float peak = 0;
  for (const Frame frame : frames) peak = std::max(peak, PeakOf(frame));
  return peak;
}

void Scale(Frame& frame, float gain) { frame = {frame.left * gain, frame.right * gain}; }

std::vector<Frame> PlayNotes(const std::vector<Note>& notes) {
  std::vector<Frame> frames;
  std::map<Tone, std::vector<float>> rendered;
  for (const Note& note : notes) {
    std::vector<float>& samples = rendered[note.tone];
    if (samples.empty()) samples = RenderTone(note.tone);
    const size_t start = FramesIn(note.start);
    frames.resize(std::max(frames.size(), start + samples.size()));
    const double angle = (note.pan + 1) * std::numbers::pi / 4;
    const auto left = static_cast<float>(note.gain * std::cos(angle));
    const auto right = static_cast<float>(note.gain * std::sin(angle));
    for (size_t i = 0; i < samples.size(); ++i) {
      frames[start + i].left += samples[i] * left;
      frames[start + i].right += samples[i] * right;
    }
  }
  return frames;
}

// One path of an echo round the room, which loses its highs first.
class Echo {
 public:
  explicit Echo(size_t length)
      : line(length),
        loss(static_cast<float>(std::pow(0.001, static_cast<double>(length) / FramesIn(kReverbSeconds)))) {}

  float Read() { return dulled += 0.6f * (line[position] * loss - dulled); }
  void Write(float sample) {
    // The offset keeps a dying echo out of the denormal numbers, which are slow.
    line[position] = sample + 1e-15f;
    if (++position == line.size()) position = 0;
  }

 private:
  std::vector<float> line;
  float loss;
  float dulled = 0;
  size_t position = 0;
};

// Eight echoes of unrelated lengths, each fed by all the others.
void AddReverb(std::vector<Frame>& frames, float amount) {
  std::array echoes{Echo(601), Echo(797), Echo(1013), Echo(1259), Echo(1523), Echo(1801), Echo(2111), Echo(2477)};
  frames.resize(frames.size() + FramesIn(kReverbSeconds));
  float rumble = 0;
  for (Frame& frame : frames) {
    // The bass stays dry, or the room would turn it to mud.
    const float middle = (frame.left + frame.right) / 2;
    rumble += 0.04f * (middle - rumble) + 1e-15f;
    std::array<float, echoes.size()> heard;
    float sum = 0;
    for (size_t i = 0; i < echoes.size(); ++i) sum += heard[i] = echoes[i].Read();
    for (size_t i = 0; i < echoes.size(); ++i) echoes[i].Write(middle - rumble + heard[i] - sum * 2 / echoes.size());
    frame.left += amount / 2 * (heard[0] - heard[2] + heard[5] - heard[7]);
    frame.right += amount / 2 * (heard[1] - heard[3] + heard[4] - heard[6]);
  }
}

void WrapRound(std::vector<Frame>& frames, size_t length) {
  for (size_t i = length; i < frames.size(); ++i) {
    frames[i % length].left += frames[i].left;
    frames[i % length].right += frames[i].right;
  }
  frames.resize(length);
}

void TrimTail(std::vector<Frame>& frames) {
  const float floor = PeakOf(frames) * kDiedAway;
  while (!frames.empty() && PeakOf(frames.back()) <= floor) frames.pop_back();
  const size_t fade = std::min(FramesIn(0.03), frames.size() / 2);
  for (size_t i = 0; i < fade; ++i) Scale(frames[frames.size() - 1 - i], static_cast<float>(i) / fade);
}

// The root mean square of the loudest tenth of a second, with the deep bass counted less, as the ear does.
double Loudness(const std::vector<Frame>& frames) {
  const size_t window = FramesIn(0.1);
  std::vector<double> energyBefore{0};
  double bass = 0, loudest = 0;
  for (const Frame frame : frames) {
    const double middle = (frame.left + frame.right) / 2;
    bass += 0.02 * (middle - bass);
    energyBefore.push_back(energyBefore.back() + (middle - bass) * (middle - bass));
    const size_t end = energyBefore.size() - 1;
    loudest = std::max(loudest, energyBefore[end] - energyBefore[end - std::min(end, window)]);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

}  // namespace

std::vector<Frame> MixDown(const Score& score) {
  std::vector<Frame> frames = PlayNotes(score.notes);
  AddReverb(frames, static_cast<float>(score.reverb));
  if (score.loopSeconds > 0) {
    WrapRound(frames, std::max<size_t>(FramesIn(score.loopSeconds), 1));
  } else {
    TrimTail(frames);
  }
  const auto wanted = static_cast<float>(std::pow(10, score.level / 20) / Loudness(frames));
  const float gain = std::min(wanted, kHighestPeak / PeakOf(frames));
  for (Frame& frame : frames) Scale(frame, gain);
  return frames;
}

}  // namespace plosk::synth
