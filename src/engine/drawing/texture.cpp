#include "engine/drawing/texture.hpp"

#include <SDL_image.h>

#include <atomic>

namespace plosk {

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xff\xd8")) return nullptr;
  const Surface picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                        SDL_FreeSurface);
  if (!picture) return nullptr;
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
