#pragma once

#include <SDL.h>

#include <future>
#include <span>
#include <vector>

#include "engine/drawing/frame_damage.hpp"

namespace plosk {

// On SDL's own rasteriser the frame is drawn into pixels of the game's own rather than the window's, with the same
// rasteriser: they need no window, so the first frame is drawn while the window opens, and showing a frame copies
// what it changed into the window's pixels.
class WindowCanvas {
 public:
  // Whether SDL would draw into a window with its own rasteriser, as the render driver's hint asks.
  static bool IsChosen();
  // A rasteriser with no window yet, and `open` run on a thread of its own to open the window and make its pixels.
  explicit WindowCanvas(std::packaged_task<SDL_Window*()> open);
  ~WindowCanvas();
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;

  SDL_Renderer* Renderer() const { return renderer; }
  // Null until the window has opened and a frame has been shown in it.
  SDL_Window* Window() const { return window; }
  // The pixels drawn into stand in for the window's: false if they had to be made anew at `size`, and the frame must
  // be drawn whole.
  bool Hold(glm::ivec2 size);
  // Makes them the renderer's target again, after drawing into another.
  void Target();
  // In the format of the window's pixels, so that they blend as the window's would and copy unchanged.
  uint32_t Format() const;
  // What a frame drew, to be shown.
  void Drew(std::span<const PixelRect> rects);
  // Copies what was drawn into the window and shows it, first waiting for the window if it is still opening; false
  // where the window has come out another size, and the next frame must be drawn at the window's.
  bool Show();

 private:
  std::future<SDL_Window*> opened;
  std::future<void> opening;
  SDL_Window* window = nullptr;
  // The rasteriser's own surface, which nothing is drawn into: every frame goes into `target`.
  SDL_Surface* base = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  std::vector<PixelRect> unshown;
  std::vector<SDL_Rect> copied;
};

}  // namespace plosk
