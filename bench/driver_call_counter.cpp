// Preloaded into a bench, counts what reaches the graphics driver and SDL's renderer: the driver's draw calls, SDL's
// render calls (which SDL's own software renderer runs one command each) and the presents. SDL opens the system's GL
// library itself and looks up its entry points with dlsym, glXGetProcAddressARB among them, and every GL function
// through that, so this library stands in for dlsym and hands back counting wrappers for the draws. The bench reads the
// counts through plosk_bench_driver_calls.

#include <dlfcn.h>

#include <SDL.h>

#include <atomic>
#include <cstring>
#include <string_view>

namespace {

using GLenum = unsigned int;
using GLint = int;
using GLsizei = int;
using GLuint = unsigned int;
using GLfloat = float;
using ProcAddress = void (*)();

std::atomic<long> draws{0}, renderCalls{0}, presents{0};
// The first draw entry point that SDL asked for and that is not counted, so that the bench can say its count is short.
std::atomic<const char*> uncounted{nullptr};

using Dlsym = void* (*)(void*, const char*);
Dlsym RealDlsym() {
  static const auto real = [] {
    for (const char* version : {"GLIBC_2.34", "GLIBC_2.2.5"})
      if (void* found = dlvsym(RTLD_NEXT, "dlsym", version)) return reinterpret_cast<Dlsym>(found);
    return static_cast<Dlsym>(nullptr);
  }();
  return real;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(RealDlsym()(RTLD_NEXT, name));
}

// The driver's own draw functions, as it handed them out.
void (*realDrawArrays)(GLenum, GLint, GLsizei);
void (*realDrawElements)(GLenum, GLsizei, GLenum, const void*);
void (*realDrawRangeElements)(GLenum, GLuint, GLuint, GLsizei, GLenum, const void*);
void (*realBegin)(GLenum);
void (*realDrawPixels)(GLsizei, GLsizei, GLenum, GLenum, const void*);
void (*realRectf)(GLfloat, GLfloat, GLfloat, GLfloat);
ProcAddress (*realGetProcAddress)(const unsigned char*);

void CountedDrawArrays(GLenum mode, GLint first, GLsizei count) {
  ++draws;
  realDrawArrays(mode, first, count);
}
void CountedDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
  ++draws;
  realDrawElements(mode, count, type, indices);
}
void CountedDrawRangeElements(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void* indices) {
  ++draws;
  realDrawRangeElements(mode, start, end, count, type, indices);
}

// What glBegin starts is drawn as one call once glEnd ends it.
void CountedBegin(GLenum mode) {
  ++draws;
  realBegin(mode);
}
void CountedDrawPixels(GLsizei width, GLsizei height, GLenum format, GLenum type, const void* pixels) {
  ++draws;
  realDrawPixels(width, height, format, type, pixels);
}
void CountedRectf(GLfloat left, GLfloat top, GLfloat right, GLfloat bottom) {
  ++draws;
  realRectf(left, top, right, bottom);
}

ProcAddress Counted(const char* name, ProcAddress real);

ProcAddress CountedGetProcAddress(const unsigned char* name) {
  const char* text = reinterpret_cast<const char*>(name);
  return Counted(text, realGetProcAddress(name));
}

// The wrapper that counts the entry point of that name, or the driver's own where it is not a draw.
ProcAddress Counted(const char* name, ProcAddress real) {
  if (real == nullptr) return real;
  const std::string_view function = name;
  const auto wrap = [&](auto& keep, auto wrapper) {
    keep = reinterpret_cast<std::remove_reference_t<decltype(keep)>>(real);
    return reinterpret_cast<ProcAddress>(wrapper);
  };
  if (function == "glDrawArrays") return wrap(realDrawArrays, &CountedDrawArrays);
  if (function == "glDrawElements") return wrap(realDrawElements, &CountedDrawElements);
  if (function == "glDrawRangeElements") return wrap(realDrawRangeElements, &CountedDrawRangeElements);
  if (function == "glBegin") return wrap(realBegin, &CountedBegin);
  if (function == "glDrawPixels") return wrap(realDrawPixels, &CountedDrawPixels);
  if (function == "glRectf") return wrap(realRectf, &CountedRectf);
  if (function == "glXGetProcAddressARB" || function == "glXGetProcAddress")
    return wrap(realGetProcAddress, &CountedGetProcAddress);
  // Those that choose where later draws go, rather than drawing.
  const bool choosesBuffer = function == "glDrawBuffer" || function == "glDrawBuffers";
  if ((function.starts_with("glDraw") && !choosesBuffer) || function.starts_with("glMultiDraw") ||
      function.starts_with("glRect")) {
    const char* none = nullptr;
    uncounted.compare_exchange_strong(none, name);
  }
  return real;
}

}  // namespace

extern "C" {

// The exported dlsym; the wrappers' counters are handed out only for the GL library's names.
void* dlsym(void* handle, const char* name) {
  void* found = RealDlsym()(handle, name);
  if (std::strncmp(name, "gl", 2) != 0) return found;
  return reinterpret_cast<void*>(Counted(name, reinterpret_cast<ProcAddress>(found)));
}

int SDL_RenderCopy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_Rect* target) {
  static const auto real = Next<decltype(&SDL_RenderCopy)>("SDL_RenderCopy");
  ++renderCalls;
  return real(renderer, texture, source, target);
}

int SDL_RenderFillRect(SDL_Renderer* renderer, const SDL_Rect* rect) {
  static const auto real = Next<decltype(&SDL_RenderFillRect)>("SDL_RenderFillRect");
  ++renderCalls;
  return real(renderer, rect);
}

int SDL_RenderGeometryRaw(SDL_Renderer* renderer, SDL_Texture* texture, const float* xy, int xyStride,
                          const SDL_Color* color, int colorStride, const float* uv, int uvStride, int vertices,
                          const void* indices, int indexCount, int indexSize) {
  static const auto real = Next<decltype(&SDL_RenderGeometryRaw)>("SDL_RenderGeometryRaw");
  ++renderCalls;
  return real(renderer, texture, xy, xyStride, color, colorStride, uv, uvStride, vertices, indices, indexCount,
              indexSize);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Next<decltype(&SDL_RenderPresent)>("SDL_RenderPresent");
  ++presents;
  real(renderer);
}

// How a frame drawn by SDL's own renderer into pixels of the game's own reaches the window.
int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto real = Next<decltype(&SDL_UpdateWindowSurface)>("SDL_UpdateWindowSurface");
  ++presents;
  return real(window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static const auto real = Next<decltype(&SDL_UpdateWindowSurfaceRects)>("SDL_UpdateWindowSurfaceRects");
  ++presents;
  return real(window, rects, count);
}

// The counts so far, and the first draw entry point that SDL took without its being counted, or null.
void plosk_bench_driver_calls(long* drawCalls, long* sdlRenderCalls, long* presented, const char** notCounted) {
  *drawCalls = draws;
  *sdlRenderCalls = renderCalls;
  *presented = presents;
  *notCounted = uncounted;
}
}
