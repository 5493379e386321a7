#include "engine/drawing/renderer.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <future>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/scene/game_time.hpp"

namespace plosk {

struct Renderer::Device {
  ~Device() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

namespace {

// Pictures are drawn at two texels to the pixel of a large window. Where the window has no more than one pixel to the
// unit, a picture is read from its half-size file.
constexpr float kHalvingPixelsPerUnit = 1;
// A page of pictures that has not been drawn for this long, such as the lobby's during a level, is let go until it is
// next drawn.
constexpr double kIdleSecondsBeforeRelease = 10;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface ReadPicture(const Path& file) { return {IMG_Load(file.c_str()), SDL_FreeSurface}; }

}  // namespace

struct PictureRead {
  std::future<Surface> picture;
};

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

PixelRect ToPixels(const Rect& rect) {
  const glm::ivec2 from = glm::round(Screen().ToPixel({rect.min.x, rect.max.y}));
  const glm::ivec2 to = glm::round(Screen().ToPixel({rect.max.x, rect.min.y}));
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

constexpr SDL_Color kClearColor{0x1d, 0x0f, 0x3d, 0xff};

// The desktop shows this beside the title; a build without one keeps the system's.
void ShowIcon(SDL_Window* window) {
  const Path file = ContentFolder() / "icon.png";
  if (SDL_Surface* icon = IMG_Load(file.c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

}  // namespace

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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen(SDL_GetError());
  return std::unique_ptr<Renderer>(new Renderer("", size, SDL_WINDOW_HIDDEN));
}

Renderer::Renderer(const std::string& title, glm::ivec2 size, unsigned flags) : device(std::make_shared<Device>()) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  device->window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (device->window) device->renderer = SDL_CreateRenderer(device->window, -1, 0);
  if (!device->renderer) FailToOpen(SDL_GetError());
  SDL_RendererInfo info;
  keepsPixels = SDL_GetRendererInfo(device->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

glm::ivec2 Renderer::Pixels() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(device->renderer, &size.x, &size.y);
  return size;
}

float Renderer::PixelDensity() const {
  int points = 1;
  SDL_GetWindowSize(device->window, &points, nullptr);
  return static_cast<float>(Pixels().x) / static_cast<float>(points);
}

void Renderer::Keep(Texture& texture, SDL_Texture* made) {
  if (!made) LogError("Cannot make a texture: {}", SDL_GetError());
  texture.uploaded =
      std::shared_ptr<SDL_Texture>(made, [device = device](SDL_Texture* old) { SDL_DestroyTexture(old); });
  texture.revision = Texture::NextRevision();
}

void Renderer::ReadAhead(const DrawList& list) {
  const bool halve = Screen().PixelsPerUnit() <= kHalvingPixelsPerUnit;
  for (const DrawList::Batch& batch : list.batches) {
    Texture& texture = *batch.texture;
    // A window that has grown past the halving size reads its halved pictures again.
    const bool isDue = !texture.file.empty() && !texture.reading && (!texture.uploaded || (texture.isHalved && !halve));
    if (!isDue) continue;
    // A scene's first frame may need several pages, and decoding them is most of the time it takes.
    texture.isHalved = halve && !texture.halfFile.empty();
    texture.reading = std::make_shared<PictureRead>(
        std::async(std::launch::async, ReadPicture, texture.isHalved ? texture.halfFile : texture.file));
  }
}

void Renderer::ReadPictures(const DrawList& list) {
  ReadAhead(list);
  for (const DrawList::Batch& batch : list.batches) {
    Texture& texture = *batch.texture;
    texture.lastDrawn = Time().unscaledNow;
    if (!texture.reading) continue;
    const Surface picture = std::exchange(texture.reading, {})->picture.get();
    if (!picture) LogError("Cannot read the picture {}", (texture.isHalved ? texture.halfFile : texture.file).string());
    Keep(texture, picture ? SDL_CreateTextureFromSurface(device->renderer, picture.get()) : nullptr);
    // One that cannot be read is not tried again, though a page whose half cannot be read falls back on the whole.
    if (!picture) (texture.isHalved ? texture.halfFile : texture.file).clear();
    if (std::ranges::find(picturesRead, &texture) == picturesRead.end()) picturesRead.push_back(&texture);
  }
}

void Renderer::ReleaseIdlePictures() {
  std::erase_if(picturesRead, [](Texture* texture) {
    const bool idle = Time().unscaledNow - texture->lastDrawn > kIdleSecondsBeforeRelease;
    if (idle) texture->uploaded.reset();
    return idle;
  });
}

SDL_Texture* Renderer::Upload(Texture& texture) {
  if (const auto pixels = std::exchange(texture.rgba, {}); !pixels.empty()) {
    if (!texture.uploaded) {
      Keep(texture, SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                      texture.height));
    }
    SDL_UpdateTexture(static_cast<SDL_Texture*>(texture.uploaded.get()), nullptr, pixels.data(), texture.width * 4);
    texture.revision = Texture::NextRevision();
  }
  return static_cast<SDL_Texture*>(texture.uploaded.get());
}

bool Renderer::Render(const DrawList& list) {
  SDL_Renderer* renderer = device->renderer;
  ReadPictures(list);
  ReleaseIdlePictures();
  positions.clear();
  for (const ScreenInfo screen = Screen(); const auto& vertex : list.vertices)
    positions.push_back(screen.ToPixel(vertex.position));
  textures.clear();
  revisions.clear();
  clips.clear();
  for (const DrawList::Batch& batch : list.batches) {
    textures.push_back(Upload(*batch.texture));
    revisions.push_back(batch.texture->revision);
    clips.push_back(ToPixels(batch.clip));
  }

  const glm::ivec2 window = Pixels();
  const std::vector<PixelRect>& rects = damage.Compare(list, positions, revisions, clips, window);
  if (!rects.empty() && !keepsPixels) damage.DrawEverything();
  drawnAreas = static_cast<double>(damage.DrawnPixels()) / (static_cast<double>(window.x) * window.y);
  if (rects.empty()) return false;

  constexpr int kStride = sizeof(DrawList::Vertex);
  for (const PixelRect& rect : rects) {
    const SDL_Rect area = ToSdl(rect);
    SDL_RenderSetClipRect(renderer, &area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderFillRect(renderer, &area);
    for (size_t index = 0; index < list.batches.size(); ++index) {
      const DrawList::Batch& batch = list.batches[index];
      SDL_Texture* texture = textures[index];
      const SDL_Rect clip = ToSdl(clips[index].Intersect(rect));
      if (!texture || !damage.Touches(index, rect) || SDL_RectEmpty(&clip)) continue;
      const DrawList::Vertex& first = list.vertices[batch.firstVertex];
      SDL_RenderSetClipRect(renderer, &clip);
      SDL_SetTextureBlendMode(texture, batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometryRaw(renderer, texture, &positions[batch.firstVertex].x, sizeof(Vec2),
                            reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, &first.uv.x, kStride,
                            batch.vertexCount, nullptr, 0, 0);
    }
  }
  return true;
}

void Renderer::Present() { SDL_RenderPresent(device->renderer); }

bool Renderer::SavePicture(const Path& file) {
  const glm::ivec2 size = Pixels();
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  return picture &&
         SDL_RenderReadPixels(device->renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0 &&
         IMG_SavePNG(picture.get(), file.c_str()) == 0;
}

}  // namespace plosk
