#include "engine/video/codec_library.hpp"

#include <array>
#include <optional>

#include "engine/core/library_loader.hpp"

namespace plosk {
namespace {

// The names the libraries had when the game was built, for their functions to match its headers.
#define PLOSK_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)
constexpr std::array kLibraries = {
    std::pair{"avutil", PLOSK_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR)},
    std::pair{"avcodec", PLOSK_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR)},
    std::pair{"avformat", PLOSK_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR)},
    std::pair{"swresample", PLOSK_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR)},
    std::pair{"swscale", PLOSK_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR)},
};
#undef PLOSK_SONAME

std::optional<CodecLibrary> Load() {
  LibraryLoader loader("no video is shown");
  for (const auto& [name, file] : kLibraries) loader.Open(name, file);
  CodecLibrary codecs;
#define PLOSK_CODEC_FIND(library, name) loader.Find(codecs.name, #library, #name);
  PLOSK_CODEC_FUNCTIONS(PLOSK_CODEC_FIND)
#undef PLOSK_CODEC_FIND
  if (!loader.Complete()) return std::nullopt;
  codecs.av_log_set_level(AV_LOG_QUIET);
  return codecs;
}

}  // namespace

const CodecLibrary* Codecs() {
  // Opened once for the whole run; the libraries stay until the process ends.
  static const std::optional<CodecLibrary> codecs = Load();
  return codecs ? &*codecs : nullptr;
}

}  // namespace plosk
