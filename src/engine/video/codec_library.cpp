#include "engine/video/codec_library.hpp"

#include <dlfcn.h>

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/core/log.hpp"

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
  std::unordered_map<std::string_view, void*> handles;
  for (const auto& [name, file] : kLibraries) {
    handles[name] = dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handles[name]) {
      LogError("Cannot open {}, so no video is shown: {}", file, dlerror());
      return std::nullopt;
    }
  }
  CodecLibrary codecs;
  bool complete = true;
  const auto find = [&](std::string_view library, const char* name) {
    void* found = dlsym(handles[library], name);
    complete = complete && found;
    return found;
  };
#define PLOSK_CODEC_FIND(library, name) codecs.name = reinterpret_cast<decltype(&::name)>(find(#library, #name));
  PLOSK_CODEC_FUNCTIONS(PLOSK_CODEC_FIND)
#undef PLOSK_CODEC_FIND
  if (!complete) {
    LogError("The video decoder's libraries lack a function the game needs, so no video is shown");
    return std::nullopt;
  }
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
