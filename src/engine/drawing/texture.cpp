#include "engine/drawing/texture.hpp"

#include <SDL_image.h>

#include <atomic>

#include "engine/drawing/picture_header.hpp"
#include "engine/drawing/pixel_limit.hpp"

namespace plosk {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (!header || !IsWithinPixelLimit(header->width, header->height, "a picture")) return nullptr;
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // Decoded only as the format whose header was read: a loader that guessed would take a JPEG without its first
  // marker for whatever else the bytes might pass for, and decode a size that nothing has checked.
  const Surface picture(
      header->format == PictureFormat::Png ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()),
      SDL_FreeSurface);
  if (!picture || picture->w != header->width || picture->h != header->height) return nullptr;
  const Surface rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return nullptr;
  const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
  return std::make_shared<Texture>(rgba->w, rgba->h, std::vector(pixels, pixels + size_t{4} * rgba->w * rgba->h));
}

uint64_t Texture::NextRevision() {
  // Texts are painted on several threads at once.
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

Sprite Sprite::Whole(std::shared_ptr<Texture> texture) {
  const Vec2 size = texture ? Vec2(texture->width, texture->height) : Vec2(0);
  return {.texture = std::move(texture), .size = size};
}

}  // namespace plosk
