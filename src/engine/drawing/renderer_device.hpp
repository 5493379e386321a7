#pragma once

#include <SDL.h>

#include <memory>

#include "engine/drawing/frame_damage.hpp"
#include "engine/drawing/renderer.hpp"
#include "engine/drawing/window_canvas.hpp"

// What the renderer's files share: its device, and the few conversions to SDL's terms that each of them makes.
namespace plosk {

struct Renderer::Device {
  ~Device();
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Holds the renderer and the window, where the frame is drawn before the window opens.
  std::unique_ptr<WindowCanvas> canvas;
  // SDL's own rasteriser, as on a machine without a graphics driver.
  bool isSoftware = false;
  // The renderer can draw into a texture, which keeps its pixels from one frame to the next.
  bool hasTargets = false;
};

inline SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// The size of a texture in texels; none for no texture.
inline glm::ivec2 SizeOf(SDL_Texture* texture) {
  glm::ivec2 size{0};
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

}  // namespace plosk
