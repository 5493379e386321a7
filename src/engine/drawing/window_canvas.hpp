#pragma once

#include <SDL.h>

#include <future>
#include <memory>
#include <span>
#include <vector>

#include "engine/drawing/frame_damage.hpp"

namespace plosk {

// On SDL's own rasteriser the first frame is drawn into pixels of the game's own, which need no window, while the
// window opens, and copied into the window's as it is shown. From then on frames are drawn straight into the window's
// pixels, as SDL's window renderer would, where they are of the frame's size and format; once they are not, as after
// a resize, into a texture of the window's size, copied into them where each frame changed.
class WindowCanvas {
 public:
  // Whether SDL would draw into a window with its own rasteriser, as the render driver's hint asks.
  static bool IsChosen();
  // A rasteriser with pixels of `size` and no window yet, and `open` run on a thread of its own to open the window and
  // make its pixels.
  WindowCanvas(glm::ivec2 size, std::packaged_task<SDL_Window*()> open);
  ~WindowCanvas();
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  // Null until the window has opened and a frame has been shown in it.
  SDL_Window* Window() const { return window; }
  // Readies pixels of `size` to draw the frame into: false if they had to be made anew, and the frame must be drawn
  // whole.
  bool Hold(glm::ivec2 size);
  // Makes them the renderer's target again, after drawing into another.
  void Target();
  // In the format of the window's pixels, so that they blend as the window's would and copy unchanged.
  uint32_t Format() const;
  // What a frame drew, to be shown.
  void Drew(std::span<const PixelRect> rects);
  // Shows what was drawn in the window, first waiting for the window if it is still opening; false where the window
  // has come out another size, and the next frame must be drawn whole at the window's.
  bool Show();

 private:
  glm::ivec2 BaseSize() const { return {base->w, base->h}; }
  // Whether frames can be drawn straight into the window's pixels.
  bool Fits(const SDL_Surface& shown) const;
  // Points the rasteriser at the pixels to draw a frame of `size` straight into, if there are any; else lets them go.
  bool DrawsStraight(glm::ivec2 size);
  // Shows the first frame, drawn before the window opened.
  bool ShowFirst(SDL_Surface& shown);
  // Copies what was drawn into the texture into the window's pixels.
  void CopyUnshown(SDL_Surface& shown);

  std::future<SDL_Window*> opened;
  std::future<void> opening;
  SDL_Window* window = nullptr;
  // What the rasteriser draws into when no texture is its target: the pixels below, until the first frame is shown,
  // and then the window's own, where they fit.
  SDL_Surface* base = nullptr;
  std::unique_ptr<uint32_t[]> ownPixels;
  SDL_Renderer* renderer = nullptr;
  // Once the window's pixels do not fit, every frame goes into this.
  SDL_Texture* target = nullptr;
  std::vector<PixelRect> unshown;
  std::vector<SDL_Rect> copied;
};

}  // namespace plosk
