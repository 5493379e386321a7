#include "engine/drawing/window_canvas.hpp"

#include "engine/core/log.hpp"

namespace plosk {
namespace {

// As the window's pixels are on a display of 24 bits, whether SDL makes them itself or the window system does; pixels
// of another format are converted as they are copied, which is exact between formats of 8 bits a channel.
constexpr uint32_t kFormat = SDL_PIXELFORMAT_RGB888;

}  // namespace

bool WindowCanvas::IsChosen() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver != nullptr && SDL_strcasecmp(driver, "software") == 0;
}

WindowCanvas::WindowCanvas(std::packaged_task<SDL_Window*()> open) {
  base = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, kFormat);
  renderer = base ? SDL_CreateSoftwareRenderer(base) : nullptr;
  if (!renderer) throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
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

bool WindowCanvas::Hold(glm::ivec2 size) {
  glm::ivec2 held{0};
  if (target) SDL_QueryTexture(target, nullptr, nullptr, &held.x, &held.y);
  if (held == size) return true;
  if (target) SDL_DestroyTexture(target);
  target = SDL_CreateTexture(renderer, kFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!target) throw std::runtime_error(fmt::format("Cannot draw: {}", SDL_GetError()));
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
  Target();
  unshown.clear();
  return false;
}

void WindowCanvas::Target() { SDL_SetRenderTarget(renderer, target); }

uint32_t WindowCanvas::Format() const { return kFormat; }

void WindowCanvas::Drew(std::span<const PixelRect> rects) { unshown.insert(unshown.end(), rects.begin(), rects.end()); }

bool WindowCanvas::Show() {
  glm::ivec2 size{0};
  if (target) SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
  if (!window) {
    window = opened.get();
    unshown.assign(1, {0, 0, size.x, size.y});
  }
  SDL_Surface* pixels = SDL_GetWindowSurface(window);
  if (!pixels) {
    LogError("Cannot show a frame: {}", SDL_GetError());
    return true;
  }
  if (glm::ivec2(pixels->w, pixels->h) != size) {
    unshown.clear();
    return false;
  }
  Target();
  copied.clear();
  const PixelRect whole{0, 0, size.x, size.y};
  for (const PixelRect& drawn : unshown) {
    const PixelRect rect = drawn.Intersect(whole);
    if (rect.IsEmpty()) continue;
    const SDL_Rect& area = copied.emplace_back(SDL_Rect{rect.x, rect.y, rect.w, rect.h});
    auto* into = static_cast<uint8_t*>(pixels->pixels) + static_cast<ptrdiff_t>(area.y) * pixels->pitch +
                 static_cast<ptrdiff_t>(area.x) * pixels->format->BytesPerPixel;
    SDL_RenderReadPixels(renderer, &area, pixels->format->format, into, pixels->pitch);
  }
  unshown.clear();
  if (!copied.empty()) SDL_UpdateWindowSurfaceRects(window, copied.data(), static_cast<int>(copied.size()));
  return true;
}

}  // namespace plosk
