#include "engine/drawing/page_file.hpp"

#include <SDL.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/drawing/page_png.hpp"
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

PagePixels None() { return {nullptr, SDL_FreeSurface}; }

// A surface whose pixels are the room that the page was inflated in, which goes with it.
void FreeWithRoom(SDL_Surface* page) {
  void* room = page->userdata;
  SDL_FreeSurface(page);
  std::free(room);
}

PagePixels DecodePacked(const PagePng& png) {
  if (!IsPageSize(png.width, png.height)) return None();
  auto* room = static_cast<uint8_t*>(std::malloc(InflatingRoom(png)));
  if (!room) {
    LogError("Cannot decode {}: out of memory", kWhat);
    return None();
  }
  SDL_Surface* made = nullptr;
  if (InflatePage(png, room)) {
    made = SDL_CreateRGBSurfaceWithFormatFrom(room, png.width, png.height, 32, 4 * png.width, SDL_PIXELFORMAT_RGBA32);
  } else {
    LogError("Cannot decode {}: its pixels are damaged", kWhat);
  }
  if (!made) {
    std::free(room);
    return None();
  }
  made->userdata = room;
  return {made, FreeWithRoom};
}

// Any other kind of PNG, with every check that libpng makes.
PagePixels DecodeOther(std::string_view bytes) {
  PngReader png(bytes, PngReader::Checks::All, kWhat);
  if (!png.ReadHeader() || !IsPageSize(png.Width(), png.Height())) return None();
  PagePixels page(SDL_CreateRGBSurfaceWithFormat(0, png.Width(), png.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                  SDL_FreeSurface);
  if (!page) {
    LogError("Cannot decode {}: out of memory", kWhat);
    return None();
  }
  if (!png.ReadPixels(static_cast<uint8_t*>(page->pixels), page->pitch)) return None();
  return page;
}

}  // namespace

PagePixels ReadPage(const Path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  return bytes ? DecodePage(*bytes) : None();
}

PagePixels DecodePage(std::string_view bytes) {
  PagePng png;
  switch (ReadPagePng(bytes, png)) {
    case PagePngForm::Packed: return DecodePacked(png);
    case PagePngForm::Other: return DecodeOther(bytes);
    case PagePngForm::Damaged: break;
  }
  LogError("Cannot decode {}: the file is damaged", kWhat);
  return None();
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
  // Inflated in rooms of their own, the pixels would be held twice over until copied, so libpng streams them into
  // place. Every byte of the file lies in a chunk whose checksum the walk has checked, so libpng need not check again.
  PagePng walked;
  const PagePngForm form = ReadPagePng(*bytes, walked);
  if (form == PagePngForm::Damaged) {
    LogError("Cannot decode {}: the file is damaged", kWhat);
    return false;
  }
  PngReader png(*bytes, form == PagePngForm::Packed ? PngReader::Checks::SkipChecksums : PngReader::Checks::All, kWhat);
  return png.ReadHeader() && glm::ivec2(png.Width(), png.Height()) == size && png.ReadPixels(pixels, pitch);
}

PageView ViewOf(const SDL_Surface& page) {
  const auto* pixels = static_cast<const uint8_t*>(page.pixels);
  return {page.w, page.h, {pixels, static_cast<size_t>(page.pitch) * page.h}};
}

}  // namespace plosk
