#include "engine/drawing/page_file.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/drawing/png_file.hpp"

namespace plosk {
namespace {

// The packer writes pages no larger than 2048 pixels a side; anything past this is not a page of ours.
constexpr int kMostPageSide = 4096;

}  // namespace

PagePixels ReadPage(const Path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  return bytes ? DecodePage(*bytes) : PagePixels(nullptr, SDL_FreeSurface);
}

PagePixels DecodePage(std::string_view bytes) {
  constexpr std::string_view kWhat = "a page of pictures";
  PagePixels none(nullptr, SDL_FreeSurface);
  PngReader png(bytes, PngReader::Checks::SkipChecksums, kWhat);
  if (!png.ReadHeader()) return none;
  if (png.Width() > kMostPageSide || png.Height() > kMostPageSide) {
    LogError("Cannot decode {}: larger than any page", kWhat);
    return none;
  }
  PagePixels page(SDL_CreateRGBSurfaceWithFormat(0, png.Width(), png.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  if (!page) {
    LogError("Cannot decode {}: out of memory", kWhat);
    return none;
  }
  if (!png.ReadPixels(static_cast<uint8_t*>(page->pixels), page->pitch)) return none;
  return page;
}

PageView ViewOf(const SDL_Surface& page) {
  const auto* pixels = static_cast<const uint8_t*>(page.pixels);
  return {page.w, page.h, {pixels, static_cast<size_t>(page.pitch) * page.h}};
}

}  // namespace plosk
