/*
 * Decodes one stream of a media file through the table that Codecs() returns. Open checks picture
 * sizes, picks the stream, starts its decoder and decodes the first frame. After that Advance
 * feeds packets to the decoder until a frame comes out or the stream ends, and Seek moves the file
 * and advances from there. One packet and one frame are reused throughout, so each Advance
 * replaces what Frame() pointed to.
 */
#include "engine/video/media_stream.hpp"

#include <span>

#include "engine/core/log.hpp"
#include "engine/drawing/pixel_limit.hpp"

namespace plosk {

namespace {

// Once the first frames are read: their decoders are bounded too, and a frame beyond the bound leaves its size unknown.
bool IsFrameSizeAllowed(const AVCodecParameters& frame) {
  if (frame.width != 0 || frame.height != 0) return IsWithinPixelLimit(frame.width, frame.height, "a video");
  LogWarning("Refusing a video whose first frames do not decode within {} pixels", MaxPixels());
  return false;
}

}  // namespace

std::unique_ptr<MediaStream> MediaStream::Open(const Path& file, AVMediaType type) {
  // Comes before the constructor, whose member initializers already call through the table.
  if (!Codecs()) return nullptr;
  std::unique_ptr<MediaStream> media(new MediaStream);
  // Only plain containers: a downloaded playlist could name any other file.
  AVDictionary* options = nullptr;
  Codecs()->av_dict_set(&options, "format_whitelist", "mov,matroska", 0);
  const int opened =
      Codecs()->avformat_open_input(&media->format, ("file:" + file.string()).c_str(), nullptr, &options);
  Codecs()->av_dict_free(&options);
  // The order matters: FindStreamInfo may decode frames, so the sizes the container states are
  // checked first.
  if (opened < 0 || !media->FitsPixelLimit() || !media->FindStreamInfo()) return nullptr;

  const AVCodec* decoder = nullptr;
  const int index = Codecs()->av_find_best_stream(media->format, type, -1, -1, &decoder, 0);
  if (index < 0) return nullptr;
  media->stream = media->format->streams[index];
  if (type == AVMEDIA_TYPE_VIDEO && !IsFrameSizeAllowed(*media->stream->codecpar)) return nullptr;
  if (Codecs()->avcodec_parameters_to_context(media->codec, media->stream->codecpar) < 0) return nullptr;
  media->codec->max_pixels = MaxPixels();
  if (Codecs()->avcodec_open2(media->codec, decoder, nullptr) < 0) return nullptr;
  media->Advance();
  return media->hasFrame ? std::move(media) : nullptr;
}

bool MediaStream::FitsPixelLimit() const {
  for (const AVStream* candidate : std::span(format->streams, format->nb_streams)) {
    const AVCodecParameters& frame = *candidate->codecpar;
    const bool isKnown = frame.width != 0 || frame.height != 0;
    if (frame.codec_type == AVMEDIA_TYPE_VIDEO && isKnown && !IsWithinPixelLimit(frame.width, frame.height, "a video"))
      return false;
  }
  // A stream of unknown size passes here; Open checks the chosen one again once its first frames
  // are read.
  return true;
}

bool MediaStream::FindStreamInfo() {
  const std::string limit = std::to_string(MaxPixels());
  // FFmpeg expects one dictionary for each stream.
  std::vector<AVDictionary*> options(format->nb_streams);
  for (AVDictionary*& stream : options) Codecs()->av_dict_set(&stream, "max_pixels", limit.c_str(), 0);
  const bool found = Codecs()->avformat_find_stream_info(format, options.data()) >= 0;
  for (AVDictionary*& stream : options) Codecs()->av_dict_free(&stream);
  return found;
}

MediaStream::~MediaStream() {
  Codecs()->av_frame_free(&frame);
  Codecs()->av_packet_free(&packet);
  Codecs()->avcodec_free_context(&codec);
  Codecs()->avformat_close_input(&format);
}

double MediaStream::FrameTime() const {
  // Needs a current frame. A timestamp of 2500 in a time base of 1/1000 is 2.5 seconds.
  return static_cast<double>(frame->best_effort_timestamp) * av_q2d(stream->time_base);
}

// An unknown duration is a large negative number, which becomes 0.
double MediaStream::Length() const { return std::max(0., static_cast<double>(format->duration) / AV_TIME_BASE); }

void MediaStream::Advance() {
  int result = 0;
  while ((result = Codecs()->avcodec_receive_frame(codec, frame)) == AVERROR(EAGAIN)) {
    if (Codecs()->av_read_frame(format, packet) < 0) {
      // At the end of the file a null packet makes the decoder hand out the frames it still holds;
      // after those it reports the end rather than EAGAIN, and the loop stops.
      if (Codecs()->avcodec_send_packet(codec, nullptr) < 0) break;
    } else if (packet->stream_index == stream->index) {
      Codecs()->avcodec_send_packet(codec, packet);  // A damaged packet only costs its frame.
    }
    Codecs()->av_packet_unref(packet);
  }
  hasFrame = result == 0;
}

void MediaStream::Seek(double seconds) {
  Codecs()->av_seek_frame(format, stream->index, std::llround(seconds / av_q2d(stream->time_base)),
                          AVSEEK_FLAG_BACKWARD);
  // Drops frames buffered from the old position, and lets a decoder that had reached the end take
  // packets again.
  Codecs()->avcodec_flush_buffers(codec);
  Advance();
}

}  // namespace plosk
