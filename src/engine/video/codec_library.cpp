#include "engine/video/codec_library.hpp"

#include <optional>

#include "engine/core/library_loader.hpp"

namespace plosk {
namespace {

void Find(LibraryLoader& loader, CodecLibrary& codecs) {
#define PLOSK_CODEC_FIND(library, name) loader.Find(codecs.name, #library, #name);
  PLOSK_CODEC_FUNCTIONS(PLOSK_CODEC_FIND)
#undef PLOSK_CODEC_FIND
}

// The names the libraries had when the game was built, for their functions to match its headers.
#define PLOSK_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)
constexpr std::pair<const char*, const char*> kLibraries[] = {
    {"avutil", PLOSK_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR)},
    {"avcodec", PLOSK_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR)},
    {"avformat", PLOSK_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR)},
    {"swresample", PLOSK_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR)},
    {"swscale", PLOSK_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR)},
};
#undef PLOSK_SONAME

std::optional<CodecLibrary> Load() {
  auto codecs = LoadTable<CodecLibrary>("no video is shown", kLibraries, Find);
  if (codecs) codecs->av_log_set_level(AV_LOG_QUIET);
  return codecs;
}

}  // namespace

const CodecLibrary* Codecs() {
  // Opened once for the whole run; the libraries stay until the process ends.
  static const std::optional<CodecLibrary> codecs = Load();
  return codecs ? &*codecs : nullptr;
}

}  // namespace plosk
