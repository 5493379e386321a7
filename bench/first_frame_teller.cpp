// Preloaded into a program that the bench times to its first frame, the game as a player starts it or the empty
// window: writes "frame", the window's size and what drew it to descriptor 3 as soon as SDL has shown the first frame,
// so that the game is timed without a line of its own. SDL's own calls within itself do not come through here, so
// each frame is told by the one call that the program makes to show it: through a renderer, or by copying its own
// pixels into the window.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace {

constexpr int kReportDescriptor = 3;

std::atomic_flag told;

void TellShown(SDL_Window* window, const char* drawnBy) {
  if (told.test_and_set()) return;
  int width = 0, height = 0;
  if (window) SDL_GetWindowSizeInPixels(window, &width, &height);
  char line[128];
  const int length = std::snprintf(line, sizeof line, "frame %dx%d %s\n", width, height, drawnBy);
  [[maybe_unused]] const auto written = write(kReportDescriptor, line, static_cast<size_t>(length));
}

template <class Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  next(renderer);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  TellShown(SDL_RenderGetWindow(renderer), info.name ? info.name : "?");
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto next = Next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = next(window);
  TellShown(window, "software");
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto next = Next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  const int result = next(window, rects, count);
  TellShown(window, "software");
  return result;
}

}  // extern "C"
