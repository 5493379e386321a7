#include "engine/services/curl_library.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/library_loader.hpp"

namespace plosk {
namespace {

std::optional<CurlLibrary> Load() {
  LibraryLoader loader("the game cannot reach its servers");
  // The name libcurl has had since long before the version whose header the game is built with.
  loader.Open("curl", "libcurl.so.4");
  CurlLibrary curl;
#define PLOSK_CURL_FIND(name) loader.Find(curl.name, "curl", "curl_" #name);
  PLOSK_CURL_FUNCTIONS(PLOSK_CURL_FIND)
#undef PLOSK_CURL_FIND
  if (!loader.Complete()) return std::nullopt;
  return curl;
}

}  // namespace

const CurlLibrary* OpenCurl() {
  static const std::optional<CurlLibrary> curl = Load();
  return curl ? &*curl : nullptr;
}

const CurlLibrary& Curl() {
  const CurlLibrary* curl = OpenCurl();
  if (!curl) throw std::logic_error("libcurl was used without being open");
  return *curl;
}

}  // namespace plosk
