#include "engine/services/curl_library.hpp"

#include <optional>
#include <stdexcept>

#include "engine/core/library_loader.hpp"

namespace plosk {
namespace {

#define PLOSK_CURL_FIND(name) loader.Find(curl.name, "curl", "curl_" #name);
void Find(LibraryLoader& loader, CurlLibrary& curl) { PLOSK_CURL_FUNCTIONS(PLOSK_CURL_FIND) }
#undef PLOSK_CURL_FIND

// The name libcurl has had since long before the version whose header the game is built with.
constexpr std::pair<const char*, const char*> kLibrary[] = {{"curl", "libcurl.so.4"}};

}  // namespace

const CurlLibrary* OpenCurl() {
  static const std::optional<CurlLibrary> curl =
      LoadTable<CurlLibrary>("the game cannot reach its servers", kLibrary, Find);
  return curl ? &*curl : nullptr;
}

const CurlLibrary& Curl() {
  const CurlLibrary* curl = OpenCurl();
  if (!curl) throw std::logic_error("libcurl was used without being open");
  return *curl;
}

}  // namespace plosk
