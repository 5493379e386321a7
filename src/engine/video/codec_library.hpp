#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace plosk {

// Every decoder function the video player calls, as a table and with the library that holds it.
#define PLOSK_CODEC_FUNCTIONS(X)            \
  X(avutil, av_channel_layout_default)      \
  X(avutil, av_dict_free)                   \
  X(avutil, av_dict_set)                    \
  X(avutil, av_frame_alloc)                 \
  X(avutil, av_frame_clone)                 \
  X(avutil, av_frame_free)                  \
  X(avutil, av_log_set_level)               \
  X(avcodec, av_packet_alloc)               \
  X(avcodec, av_packet_free)                \
  X(avcodec, av_packet_unref)               \
  X(avcodec, avcodec_alloc_context3)        \
  X(avcodec, avcodec_flush_buffers)         \
  X(avcodec, avcodec_free_context)          \
  X(avcodec, avcodec_open2)                 \
  X(avcodec, avcodec_parameters_to_context) \
  X(avcodec, avcodec_receive_frame)         \
  X(avcodec, avcodec_send_packet)           \
  X(avformat, av_find_best_stream)          \
  X(avformat, av_read_frame)                \
  X(avformat, av_seek_frame)                \
  X(avformat, avformat_close_input)         \
  X(avformat, avformat_find_stream_info)    \
  X(avformat, avformat_open_input)          \
  X(swresample, swr_alloc)                  \
  X(swresample, swr_convert_frame)          \
  X(swresample, swr_free)                   \
  X(swscale, sws_freeContext)               \
  X(swscale, sws_getCachedContext)          \
  X(swscale, sws_scale)

// The video decoder's libraries bring some sixty others with them, so they are opened when the first video is.
struct CodecLibrary {
#define PLOSK_CODEC_POINTER(library, name) decltype(&::name) name = nullptr;
  PLOSK_CODEC_FUNCTIONS(PLOSK_CODEC_POINTER)
#undef PLOSK_CODEC_POINTER
};

// Null where the libraries are missing, which is logged once; there are then no videos.
const CodecLibrary* Codecs();

}  // namespace plosk
