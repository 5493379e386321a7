#include "engine/drawing/window_canvas.hpp"

#include <cstring>

#include "engine/core/log.hpp"

namespace plosk {
namespace {

// As the window's pixels are on a display of 24 bits, whether SDL makes them itself or the window system does; pixels
// of another format are converted as they are copied, which is exact between formats of 8 bits a channel.
constexpr uint32_t kFormat = SDL_PIXELFORMAT_RGB888;
constexpr int kBytesPerPixel = 4;

void CannotDraw() { throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError())); }

}  // namespace

bool WindowCanvas::IsChosen() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver != nullptr && SDL_strcasecmp(driver, "software") == 0;
}

WindowCanvas::WindowCanvas(glm::ivec2 size, std::packaged_task<SDL_Window*()> open)
    : ownPixels(std::make_unique_for_overwrite<uint32_t[]>(static_cast<size_t>(size.x) * size.y)) {
  base = SDL_CreateRGBSurfaceWithFormatFrom(ownPixels.get(), size.x, size.y, 32, size.x * kBytesPerPixel, kFormat);
  renderer = base ? SDL_CreateSoftwareRenderer(base) : nullptr;
  if (!renderer) CannotDraw();
  // Started only now, as SDL's video must not start while the rasteriser is made.
  opened = open.get_future();
  opening = std::async(std::launch::async, std::move(open));
}

WindowCanvas::~WindowCanvas() {
  if (!window && opened.valid()) {
    try {
      window = opened.get();
    } catch (const std::exception& error) {
      // Where there is no display, the engine has already said so to the player.
      LogInfo("The window did not open: {}", error.what());
    }
  }
  if (target) SDL_DestroyTexture(target);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(base);
  if (window) SDL_DestroyWindow(window);
}

bool WindowCanvas::Fits(const SDL_Surface& shown) const {
  return glm::ivec2(shown.w, shown.h) == BaseSize() && shown.format->format == kFormat && shown.pitch == base->pitch;
}

bool WindowCanvas::DrawsStraight(glm::ivec2 size) {
  if (size == BaseSize()) {
    if (!window) return true;
    // SDL makes the window's pixels anew as the window changes size, and may put them elsewhere.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    if (shown && Fits(*shown)) {
      base->pixels = shown->pixels;
      return true;
    }
  }
  // Nothing draws into these again.
  base->pixels = nullptr;
  ownPixels.reset();
  return false;
}

bool WindowCanvas::Hold(glm::ivec2 size) {
  if (!target && DrawsStraight(size)) return true;
  glm::ivec2 held{0};
  if (target) SDL_QueryTexture(target, nullptr, nullptr, &held.x, &held.y);
  if (held == size) return true;
  if (target) SDL_DestroyTexture(target);
  target = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!target) CannotDraw();
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  Target();
  unshown.clear();
  return false;
}

void WindowCanvas::Target() { SDL_SetRenderTarget(renderer, target); }

uint32_t WindowCanvas::Format() const { return kFormat; }

void WindowCanvas::Drew(std::span<const PixelRect> rects) { unshown.insert(unshown.end(), rects.begin(), rects.end()); }

bool WindowCanvas::Show() {
  const bool isFirst = window == nullptr;
  if (isFirst) window = opened.get();
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown) {
    LogError("Cannot show a frame: {}", SDL_GetError());
    return true;
  }
  if (isFirst && !target) return ShowFirst(*shown);
  if (isFirst) unshown.assign(1, {0, 0, shown->w, shown->h});
  glm::ivec2 size = BaseSize();
  if (target) {
    SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
    if (glm::ivec2(shown->w, shown->h) != size) {
      unshown.clear();
      return false;
    }
  }
  copied.clear();
  const PixelRect whole{0, 0, size.x, size.y};
  for (const PixelRect& drawn : unshown) {
    const PixelRect rect = drawn.Intersect(whole);
    if (!rect.IsEmpty()) copied.push_back(SDL_Rect{rect.x, rect.y, rect.w, rect.h});
  }
  unshown.clear();
  if (target) CopyUnshown(*shown);
  if (!copied.empty()) SDL_UpdateWindowSurfaceRects(window, copied.data(), static_cast<int>(copied.size()));
  return true;
}

bool WindowCanvas::ShowFirst(SDL_Surface& shown) {
  unshown.clear();
  if (!Fits(shown)) {
    // Drawn again at the window's size, into a texture.
    base->pixels = nullptr;
    ownPixels.reset();
    return false;
  }
  std::memcpy(shown.pixels, ownPixels.get(), static_cast<size_t>(base->pitch) * base->h);
  base->pixels = shown.pixels;
  ownPixels.reset();
  SDL_UpdateWindowSurface(window);
  return true;
}

void WindowCanvas::CopyUnshown(SDL_Surface& shown) {
  Target();
  for (const SDL_Rect& area : copied) {
    auto* into = static_cast<uint8_t*>(shown.pixels) + static_cast<ptrdiff_t>(area.y) * shown.pitch +
                 static_cast<ptrdiff_t>(area.x) * shown.format->BytesPerPixel;
    SDL_RenderReadPixels(renderer, &area, shown.format->format, into, shown.pitch);
  }
}

}  // namespace plosk
