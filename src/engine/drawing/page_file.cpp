#include "engine/drawing/page_file.hpp"

#include <SDL.h>

#include <fstream>

#include "engine/core/log.hpp"
#include "engine/drawing/picture_header.hpp"
#include "engine/drawing/png_file.hpp"

namespace plosk {
namespace {

// The packer writes pages no larger than 2048 pixels a side; anything past this is not a page of ours.
constexpr int kMostPageSide = 4096;
constexpr std::string_view kWhat = "a page of pictures";

bool IsPageSize(int64_t width, int64_t height) {
  if (width <= kMostPageSide && height <= kMostPageSide) return true;
  LogError("Cannot decode {}: larger than any page", kWhat);
  return false;
}

}  // namespace

PagePixels ReadPage(const Path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  return bytes ? DecodePage(*bytes) : PagePixels(nullptr, SDL_FreeSurface);
}

PagePixels DecodePage(std::string_view bytes) {
  PagePixels none(nullptr, SDL_FreeSurface);
  PngReader png(bytes, PngReader::Checks::SkipChecksums, kWhat);
  if (!png.ReadHeader() || !IsPageSize(png.Width(), png.Height())) return none;
  PagePixels page(SDL_CreateRGBSurfaceWithFormat(0, png.Width(), png.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  if (!page) {
    LogError("Cannot decode {}: out of memory", kWhat);
    return none;
  }
  if (!png.ReadPixels(static_cast<uint8_t*>(page->pixels), page->pitch)) return none;
  return page;
}

std::optional<glm::ivec2> ReadPageSize(const Path& file) {
  // The signature and the header chunk, which a PNG must begin with.
  constexpr size_t kHeaderBytes = 24;
  std::string bytes(kHeaderBytes, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), kHeaderBytes)) return {};
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (!header || header->format != PictureFormat::Png || header->width <= 0 || header->height <= 0 ||
      !IsPageSize(header->width, header->height))
    return {};
  return glm::ivec2(header->width, header->height);
}

bool ReadPageInto(const Path& file, glm::ivec2 size, uint8_t* pixels, size_t pitch) {
  const std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) return false;
  PngReader png(*bytes, PngReader::Checks::SkipChecksums, kWhat);
  return png.ReadHeader() && glm::ivec2(png.Width(), png.Height()) == size && png.ReadPixels(pixels, pitch);
}

PageView ViewOf(const SDL_Surface& page) {
  const auto* pixels = static_cast<const uint8_t*>(page.pixels);
  return {page.w, page.h, {pixels, static_cast<size_t>(page.pitch) * page.h}};
}

}  // namespace plosk
