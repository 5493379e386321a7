#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/files.hpp"

struct SDL_Surface;

namespace plosk {

using PagePixels = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A page of pictures that the art packer wrote, as straight-alpha RGBA; null if it cannot be read. The packer checked
// the pixels as it wrote them and the page comes with the game, so its checksums are not worked out again: they were
// a third of the time its decoding took. Pictures from anywhere else go through Texture::Decode, which keeps every
// check.
PagePixels ReadPage(const Path& file);
PagePixels DecodePage(std::string_view bytes);

// What a page holds, for a reader that does not speak to SDL: four bytes a pixel, row after row.
struct PageView {
  int width;
  int height;
  std::span<const uint8_t> rgba;
};
PageView ViewOf(const SDL_Surface& page);

}  // namespace plosk
