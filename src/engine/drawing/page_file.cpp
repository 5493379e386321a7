#include "engine/drawing/page_file.hpp"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "engine/core/log.hpp"

namespace plosk {
namespace {

// The packer writes pages no larger than 2048 pixels a side; anything past this is not a page of ours.
constexpr png_uint_32 kMostPageSide = 4096;

struct Source {
  std::string_view bytes;
  size_t at = 0;
};

void ReadFromMemory(png_structp png, png_bytep into, size_t length) {
  auto& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (length > source.bytes.size() - source.at) png_error(png, "the page ends early");
  std::memcpy(into, source.bytes.data() + source.at, length);
  source.at += length;
}

void Fail(png_structp png, png_const_charp message) {
  LogError("Cannot decode a page of pictures: {}", message);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Whatever the page holds comes out as eight bits of red, green, blue and alpha.
void AskForRgba(png_structp png, png_infop info) {
  const png_byte type = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_expand(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  if ((type & PNG_COLOR_MASK_ALPHA) == 0) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// Nothing with a destructor lives here, as a failure leaves by a long jump.
SDL_Surface* Decode(png_structp png, png_infop info, Source& source, std::vector<png_bytep>& rows) {
  SDL_Surface* volatile surface = nullptr;
  if (setjmp(png_jmpbuf(png)) != 0) {
    SDL_FreeSurface(surface);
    return nullptr;
  }
  png_set_read_fn(png, &source, ReadFromMemory);
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
  if (width > kMostPageSide || height > kMostPageSide) png_error(png, "larger than any page");
  AskForRgba(png, info);
  surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(width), static_cast<int>(height), 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) png_error(png, "out of memory");
  rows.resize(height);
  for (png_uint_32 row = 0; row < height; ++row) {
    rows[row] = static_cast<png_bytep>(surface->pixels) + static_cast<ptrdiff_t>(row) * surface->pitch;
  }
  png_read_image(png, rows.data());
  return surface;
}

}  // namespace

PagePixels ReadPage(const Path& file) {
  const std::optional<std::string> bytes = ReadFile(file);
  return bytes ? DecodePage(*bytes) : PagePixels(nullptr, SDL_FreeSurface);
}

PagePixels DecodePage(std::string_view bytes) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  SDL_Surface* surface = nullptr;
  if (info) {
    Source source{bytes};
    std::vector<png_bytep> rows;
    surface = Decode(png, info, source, rows);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return {surface, SDL_FreeSurface};
}

PageView ViewOf(const SDL_Surface& page) {
  const auto* pixels = static_cast<const uint8_t*>(page.pixels);
  return {page.w, page.h, {pixels, static_cast<size_t>(page.pitch) * page.h}};
}

}  // namespace plosk
