/*
 * Decodes a video into an RGBA texture and keeps its soundtrack fed at the same position.
 * Preparing, seeking and advancing set one clock, position, and then call ShowDuePicture, which
 * draws frames from the stream up to that clock and converts the latest. The picture stream alone
 * decides whether the player is prepared; sound is optional, so it is checked before use.
 */
#include "engine/video/video_player.hpp"

#include "engine/video/soundtrack.hpp"

namespace plosk {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() { Stop(); }

void VideoPlayer::Prepare(const Path& file) {
  Stop();
  pictures = MediaStream::Open(file, AVMEDIA_TYPE_VIDEO);
  if (!pictures) return;
  sound = Soundtrack::Open(file);
  const int width = pictures->Frame()->width, height = pictures->Frame()->height;
  // The size_t factor comes first so that the whole product is computed in size_t, not in int.
  picture = std::make_shared<Texture>(width, height, std::vector<uint8_t>(size_t{4} * width * height));
  ShowDuePicture();
}

void VideoPlayer::Stop() {
  // The converter's buffers are sized for this video's frames; the next one converts its own.
  if (converter) Codecs()->sws_freeContext(std::exchange(converter, nullptr));
  pictures.reset();
  sound.reset();
  picture.reset();
  position = 0;
  playing = false;
}

double VideoPlayer::Length() const { return pictures ? pictures->Length() : 0; }

void VideoPlayer::SetPlaying(bool value) {
  playing = value && IsPrepared();
  if (sound) sound->SetPaused(!playing);
}

void VideoPlayer::Seek(double seconds) {
  if (!pictures) return;
  position = std::clamp(seconds, 0., Length());
  pictures->Seek(position);
  if (sound) sound->Seek(position);
  ShowDuePicture();
}

void VideoPlayer::Advance(double seconds) {
  if (!playing) return;
  position = std::min(position + seconds, Length());
  ShowDuePicture();
  if (sound) sound->Feed(position, muted);
}

void VideoPlayer::ShowDuePicture() {
  AVFrame* due = nullptr;
  // Frames that are already late are dropped. At position 0.10 with frames at 0.04, 0.08 and 0.12,
  // the first clone is freed, the second is kept, and the third stays in the stream for a later
  // call.
  for (; pictures->Frame() && pictures->FrameTime() <= position; pictures->Advance()) {
    Codecs()->av_frame_free(&due);
    due = Codecs()->av_frame_clone(pictures->Frame());
  }
  // With no new frame due, the texture keeps the picture it has.
  if (!due) return;
  converter = Codecs()->sws_getCachedContext(converter, due->width, due->height,
                                             static_cast<AVPixelFormat>(due->format), picture->width, picture->height,
                                             AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (converter) {
    // The converter's vector code may write past the last row.
    constexpr size_t kSlack = 256;
    const size_t size = size_t{4} * picture->width * picture->height;
    std::vector<uint8_t> rgba(size + kSlack);
    const std::array<uint8_t*, 4> planes{rgba.data()};
    const std::array<int, 4> strides{4 * picture->width};
    Codecs()->sws_scale(converter, due->data, due->linesize, 0, due->height, planes.data(), strides.data());
    rgba.resize(size);
    picture->Replace(std::move(rgba));
  }
  Codecs()->av_frame_free(&due);
}

}  // namespace plosk
