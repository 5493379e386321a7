#include "engine/drawing/renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <future>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/drawing/page_file.hpp"
#include "engine/drawing/png_file.hpp"
#include "engine/drawing/renderer_device.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/drawing/window_canvas.hpp"

// Opening the window and the device, the textures that the frame is composed in, and showing and saving what was drawn.
namespace plosk {

Renderer::Device::~Device() {
  if (canvas) {
    canvas.reset();
  } else {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

[[noreturn]] void FailToOpen(const char* reason) {
  throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

glm::ivec2 FitDesktop(glm::ivec2 size) {
  constexpr float kShareOfDesktop = .92f;
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Vec2(size);
  return Vec2(size) * std::min({room.x, room.y, 1.f});
}

// The desktop shows this beside the title; a build without one keeps the system's. It comes with the game, as the
// pages do.
void ShowIcon(SDL_Window* window) {
  if (const PagePixels icon = ReadPage(ContentFolder() / "icon.png")) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

void Renderer::SettleBeforeThreads() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Else each thread that first makes a picture's pixels works it out anew, over what another may be reading.
  SDL_SIMDGetAlignment();
}

glm::ivec2 Renderer::StartWindowSystem(glm::ivec2 size) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
  // SDL falls back on drivers that show nothing, which would leave the game running unseen.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    FailToOpen("there is no display");
  }
  return FitDesktop(size);
}

std::unique_ptr<Renderer> Renderer::OpenWindow(const std::string& title, glm::ivec2 size) {
  auto renderer = std::unique_ptr<Renderer>(new Renderer(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  ShowIcon(renderer->device->window);
  // The drawing context is let go, for whichever thread draws to take it with its first call.
  SDL_GL_MakeCurrent(renderer->device->window, nullptr);
  return renderer;
}

std::unique_ptr<Renderer> Renderer::OpenOffscreen(glm::ivec2 size) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SettleBeforeThreads();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
  return std::unique_ptr<Renderer>(new Renderer("", size, SDL_WINDOW_HIDDEN));
}

bool Renderer::DrawsBeforeWindow() { return WindowCanvas::IsChosen(); }

std::unique_ptr<Renderer> Renderer::OpenBeforeWindow(glm::ivec2 size, std::packaged_task<SDL_Window*()> open) {
  SettleBeforeThreads();
  auto renderer = std::unique_ptr<Renderer>(new Renderer());
  Device& device = *renderer->device;
  device.canvas = std::make_unique<WindowCanvas>(size, std::move(open));
  device.renderer = device.canvas->Renderer();
  device.isSoftware = true;
  device.hasTargets = true;
  return renderer;
}

SDL_Window* Renderer::OpenBareWindow(const std::string& title, glm::ivec2 size) {
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Its pixels take longest, as SDL shows them through the graphics driver where it can.
  if (!window || !SDL_GetWindowSurface(window)) FailToOpen(SDL_GetError());
  ShowIcon(window);
  // Where SDL shows them through the graphics driver, its drawing context is let go, for the thread that shows frames
  // to take it.
  if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) != 0) SDL_GL_MakeCurrent(window, nullptr);
  return window;
}

Renderer::Renderer(const std::string& title, glm::ivec2 size, unsigned flags) {
  device->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (device->window) device->renderer = SDL_CreateRenderer(device->window, -1, 0);
  if (!device->renderer) FailToOpen(SDL_GetError());
  SDL_RendererInfo info;
  const bool hasInfo = SDL_GetRendererInfo(device->renderer, &info) == 0;
  device->isSoftware = hasInfo && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  device->hasTargets = hasInfo && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

std::string Renderer::Name() const {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(device->renderer, &info) == 0 ? info.name : "";
}

bool Renderer::HasWindow() const { return !device->canvas || device->canvas->Window(); }

glm::ivec2 Renderer::Pixels() const {
  glm::ivec2 size;
  if (device->canvas) {
    // The frame before the window opens is drawn at the size that it was laid out for, and then at the size of the
    // pixels that SDL shows in the window, as SDL's own window renderer draws.
    SDL_Surface* shown = device->window ? SDL_GetWindowSurface(device->window) : nullptr;
    return shown ? glm::ivec2(shown->w, shown->h) : Screen().Pixels();
  }
  SDL_GetRendererOutputSize(device->renderer, &size.x, &size.y);
  return size;
}

float Renderer::PixelDensity() const {
  int points = 1;
  SDL_GetWindowSize(device->window, &points, nullptr);
  return static_cast<float>(Pixels().x) / static_cast<float>(points);
}

std::shared_ptr<SDL_Texture> Renderer::MakeTarget(glm::ivec2 size, bool hasAlpha) {
  // In the window's own format, so that its pixels are blended as the window's would be and copied unchanged; one with
  // alpha keeps how much of what lies beneath its pixels hide.
  const Uint32 format = hasAlpha         ? SDL_PIXELFORMAT_ARGB8888
                        : device->canvas ? device->canvas->Format()
                                         : SDL_GetWindowPixelFormat(device->window);
  SDL_Texture* made = SDL_CreateTexture(device->renderer, format, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
  if (!made) return nullptr;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
  // It is only ever copied pixel for pixel, which filtering would give back unchanged from four reads a pixel; a
  // rasteriser in software copies it at a fraction of the cost without.
  SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
  return {made, [device = device](SDL_Texture* old) { SDL_DestroyTexture(old); }};
}

void Renderer::TargetWindow() {
  if (device->canvas) {
    device->canvas->Target();
  } else {
    SDL_SetRenderTarget(device->renderer, nullptr);
  }
}

void Renderer::Present() {
  if (!device->canvas) {
    SDL_RenderPresent(device->renderer);
    return;
  }
  if (!device->canvas->Show()) RedrawAll();
  device->window = device->canvas->Window();
}

bool Renderer::SavePicture(const Path& file) {
  const glm::ivec2 size = Pixels();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  return picture &&
         SDL_RenderReadPixels(device->renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
         WritePng(file, size.x, size.y, static_cast<const uint8_t*>(picture->pixels), picture->pitch);
}

}  // namespace plosk
