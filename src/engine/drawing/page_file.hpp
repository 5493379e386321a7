#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/files.hpp"

struct SDL_Surface;

namespace plosk {

using PagePixels = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// A page of pictures that the art packer wrote, as straight-alpha RGBA; null if it cannot be read or is damaged.
// Pages of the packer's kind are decoded by the game itself (page_png.hpp), any other PNG by libpng; pictures from
// anywhere else go through Texture::Decode.
PagePixels ReadPage(const Path& file);
PagePixels DecodePage(std::string_view bytes);

// The size that a page's file gives in its header, read without the rest of the file; none if it is not a page.
std::optional<glm::ivec2> ReadPageSize(const Path& file);
// Decodes the page straight into pixels that are already there, four bytes a pixel and `pitch` bytes a row: false if
// it cannot be read, or is not of `size`.
bool ReadPageInto(const Path& file, glm::ivec2 size, uint8_t* pixels, size_t pitch);

// What a page holds, for a reader that does not speak to SDL: four bytes a pixel, row after row.
struct PageView {
  int width;
  int height;
  std::span<const uint8_t> rgba;
};
PageView ViewOf(const SDL_Surface& page);

}  // namespace plosk
