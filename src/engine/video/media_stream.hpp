#pragma once

#include <memory>

#include "engine/core/files.hpp"

#include "engine/video/codec_library.hpp"

namespace plosk {

// The pictures or the sound of a video file, decoded one frame at a time.
class MediaStream {
 public:
  // Null if the file has no such stream, its first frame does not decode, or its frames have too many pixels.
  static std::unique_ptr<MediaStream> Open(const Path& file, AVMediaType type);
  ~MediaStream();

  // The frame that is next in turn; null at the end.
  AVFrame* Frame() const { return hasFrame ? frame : nullptr; }
  double FrameTime() const;
  double Length() const;
  void Advance();
  // Goes to the last key frame that is not later.
  void Seek(double seconds);

 private:
  // Only once the libraries are open.
  MediaStream() = default;
  // False, with the refusal logged, if the container gives any video stream more pixels than pictures may have. This
  // is checked before a frame is decoded, even to learn what the streams hold.
  bool FitsPixelLimit() const;
  // Reads the first frames of each stream, with decoders that are bounded as pictures are.
  bool FindStreamInfo();

  AVFormatContext* format = nullptr;
  AVStream* stream = nullptr;
  AVCodecContext* codec = Codecs()->avcodec_alloc_context3(nullptr);
  AVPacket* packet = Codecs()->av_packet_alloc();
  AVFrame* frame = Codecs()->av_frame_alloc();
  bool hasFrame = false;
};

}  // namespace plosk
