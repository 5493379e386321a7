#include "engine/video/soundtrack.hpp"

#include <SDL.h>

namespace plosk {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// Outlasts a slow frame, and is still short enough for muting to feel prompt.
constexpr double kLeadSeconds = .15;

}  // namespace

std::unique_ptr<Soundtrack> Soundtrack::Open(const Path& file) {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) return nullptr;
  std::unique_ptr<Soundtrack> track(new Soundtrack);
  track->stream = MediaStream::Open(file, AVMEDIA_TYPE_AUDIO);
  if (!track->stream) return nullptr;
  track->resampler = Codecs()->swr_alloc();
  return track;
}

Soundtrack::~Soundtrack() {
  if (device != 0) SDL_CloseAudioDevice(device);
  if (resampler) Codecs()->swr_free(&resampler);
}

void Soundtrack::Feed(double now, bool muted) {
  if (device == 0) return;
  for (; stream->Frame() && stream->FrameTime() < now + kLeadSeconds; stream->Advance()) {
    if (stream->FrameTime() >= now - kLeadSeconds) Queue(*stream->Frame(), muted);
  }
}

void Soundtrack::Queue(AVFrame& frame, bool muted) {
  AVFrame* out = Codecs()->av_frame_alloc();
  out->format = AV_SAMPLE_FMT_S16;
  out->sample_rate = kSampleRate;
  Codecs()->av_channel_layout_default(&out->ch_layout, kChannels);
  if (Codecs()->swr_convert_frame(resampler, out, &frame) == 0) {
    const uint32_t bytes = out->nb_samples * kChannels * sizeof(int16_t);
    if (muted) std::fill_n(out->data[0], bytes, 0);
    SDL_QueueAudio(device, out->data[0], bytes);
  }
  Codecs()->av_frame_free(&out);
}

// A prepared ad may wait a whole session for its turn, and an open output keeps the sound card busy all that time,
// so the device is opened when the video first plays.
void Soundtrack::SetPaused(bool paused) {
  if (device == 0 && !paused) {
    const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_S16SYS, .channels = kChannels, .samples = 1024};
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  }
  if (device != 0) SDL_PauseAudioDevice(device, paused);
}

void Soundtrack::Seek(double seconds) {
  if (device != 0) SDL_ClearQueuedAudio(device);
  stream->Seek(seconds);
}

}  // namespace plosk
