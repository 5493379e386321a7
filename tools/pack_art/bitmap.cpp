/*
 * Reads and writes PNG files through libpng's simplified interface and does the pixel work for an
 * atlas page. A sprite is loaded, bled and pasted with its border, and the finished page is saved
 * whole and halved.
 */
#include "bitmap.hpp"

#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace plosk::art {
namespace {

// libpng returns zero on failure and leaves the reason in the image's message.
void Check(int succeeded, const png_image& image, const Path& png) {
  if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", png.string(), image.message));
}

}  // namespace

Bitmap Bitmap::Load(const Path& png) {
  png_image image{.version = PNG_IMAGE_VERSION};
  Check(png_image_begin_read_from_file(&image, png.c_str()), image, png);
  // Has libpng convert whatever the file holds to four bytes a pixel, in the order of Pixel's
  // fields.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
  Check(png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr), image, png);
  return bitmap;
}

void Bitmap::Save(const Path& png) const {
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
  Check(png_image_write_to_file(&image, png.c_str(), 0, pixels.data(), 0, nullptr), image, png);
}

void Bitmap::Bleed() {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Only clear pixels change, and they keep an alpha of 0. One coloured earlier in the scan
      // can thus never be the strongest neighbour of the next, and colour spreads by one pixel
      // only.
      if (At(x, y).a > 0) continue;
      Pixel strongest;
      for (int nearY = std::max(y - 1, 0); nearY <= std::min(y + 1, height - 1); ++nearY) {
        for (int nearX = std::max(x - 1, 0); nearX <= std::min(x + 1, width - 1); ++nearX) {
          if (At(nearX, nearY).a > strongest.a) strongest = At(nearX, nearY);
        }
      }
      At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

// The page needs room for the border on every side, since At checks no bounds. With a sprite 8
// wide and a border of 2, x of -2 and -1 repeat column 0, and 8 and 9 repeat column 7.
void Bitmap::PasteExtruded(const Bitmap& sprite, int left, int top, int border) {
  for (int y = -border; y < sprite.height + border; ++y) {
    for (int x = -border; x < sprite.width + border; ++x) {
      At(left + x, top + y) = sprite.At(std::clamp(x, 0, sprite.width - 1), std::clamp(y, 0, sprite.height - 1));
    }
  }
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  const auto pixel = [this](int x, int y) -> const Pixel& {
    // Past an odd last column or row, the last one is read again.
    return At(std::min(x, width - 1), std::min(y, height - 1));
  };
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      uint32_t r = 0, g = 0, b = 0, a = 0;
      for (const Pixel* in :
           {&pixel(2 * x, 2 * y), &pixel(2 * x + 1, 2 * y), &pixel(2 * x, 2 * y + 1), &pixel(2 * x + 1, 2 * y + 1)}) {
        r += in->r * in->a;
        g += in->g * in->a;
        b += in->b * in->a;
        a += in->a;
      }
      // Adding half the divisor rounds to nearest, and a square that is wholly clear gives 0
      // instead of dividing by zero. Alpha is a plain mean of four: 255, 255, 0 and 0 give 512 / 4
      // = 128.
      const auto mean = [a](uint32_t sum) { return static_cast<uint8_t>(a ? (sum + a / 2) / a : 0); };
      half.At(x, y) = {mean(r), mean(g), mean(b), static_cast<uint8_t>((a + 2) / 4)};
    }
  }
  return half;
}

}  // namespace plosk::art
