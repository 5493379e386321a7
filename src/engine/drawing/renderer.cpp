#include "engine/drawing/renderer.hpp"

#include <malloc.h>

#include <SDL.h>

#include <algorithm>
#include <future>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/drawing/opacity.hpp"
#include "engine/drawing/page_file.hpp"
#include "engine/drawing/png_file.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/drawing/window_canvas.hpp"
#include "engine/scene/game_time.hpp"

namespace plosk {

struct Renderer::Device {
  ~Device() {
    if (canvas) {
      canvas.reset();
    } else {
      if (renderer) SDL_DestroyRenderer(renderer);
      if (window) SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // Holds the renderer and the window, where the frame is drawn before the window opens.
  std::unique_ptr<WindowCanvas> canvas;
  // SDL's own rasteriser, as on a machine without a graphics driver.
  bool isSoftware = false;
  // The renderer can draw into a texture, which keeps its pixels from one frame to the next.
  bool hasTargets = false;
};

namespace {

// Pictures are drawn at two texels to the pixel of a large window. Where the window has no more than one pixel to the
// unit, a picture is read from its half-size file.
constexpr float kHalvingPixelsPerUnit = 1;
// A page of pictures that has not been drawn for this long, such as the lobby's during a level, is let go until it is
// next drawn.
constexpr double kIdleSecondsBeforeRelease = 10;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Page {
  Surface picture{nullptr, SDL_FreeSurface};
  std::shared_ptr<OpaqueBlocks> opaque;
};

// Which pixels are opaque is found on the same thread as the decoding, while the pixels are at hand.
Page ReadPicture(const Path& file) {
  Page page{ReadPage(file)};
  if (page.picture) page.opaque = std::make_shared<OpaqueBlocks>(ViewOf(*page.picture));
  return page;
}

}  // namespace

struct PictureRead {
  std::future<Page> picture;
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

// SDL's software rasteriser finds a triangle's texels from 32-bit products of a texel coordinate and twice the
// triangle's area in half pixels. A large triangle from far into a page overflows them, and the texels read then lie
// far outside the picture, so that renderer is handed such a quad as a grid of smaller ones. The limit leaves room
// for the rasteriser's other sums, and a piece is kept small enough for its edge sums too.
constexpr double kSoftwareProductLimit = 1 << 29;
constexpr float kSoftwareLongestPiece = 2048;
constexpr int kMostPiecesASide = 64;
// The most damaged rectangles times occluders for which a frame is cut into parts. A graphics card's driver spends
// more on each call than SDL's rasteriser does, and a board of opaque tiles under a frame of effects costs it several
// times the frame drawn uncut; the opaque middle of a popup still pays.
constexpr size_t kMostCuts = 256;
constexpr size_t kMostCutsOnACard = 16;

// A quad of the draw list is six vertices, its corners 0 1 2 0 2 3.
constexpr int kQuadVertices = 6;
constexpr std::array kQuadCorners{0, 1, 2, 5};

// How many pieces a side the software rasteriser needs the quad at `first` in; 1 for all but the largest.
int PiecesASide(const Vec2* pixels, const DrawList::Vertex* first, glm::ivec2 texels) {
  const auto corner = [pixels](int index) { return pixels[kQuadCorners[index]]; };
  const auto twiceArea = [](Vec2 a, Vec2 b) {
    return std::abs(static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x);
  };
  const double area = std::max(twiceArea(corner(1) - corner(0), corner(2) - corner(0)),
                               twiceArea(corner(2) - corner(0), corner(3) - corner(0)));
  Vec2 low = corner(0), high = corner(0);
  float texel = 0;
  for (int index = 0; index < 4; ++index) {
    low = glm::min(low, corner(index));
    high = glm::max(high, corner(index));
    const Vec2 uv = first[kQuadCorners[index]].uv * Vec2(texels);
    texel = std::max({texel, std::abs(uv.x), std::abs(uv.y)});
  }
  // Half pixels square the area's four times.
  const double product = 4 * area * (texel + 1);
  const float longest = std::max(high.x - low.x, high.y - low.y);
  const double pieces = std::max(std::sqrt(product / kSoftwareProductLimit), double{longest / kSoftwareLongestPiece});
  return static_cast<int>(std::clamp(std::ceil(pieces), 1.0, double{kMostPiecesASide}));
}

// Exact where both ends are equal, so that the pieces of an upright rectangle are upright rectangles too.
template <class T>
T Between(T from, T to, float share) {
  return from + (to - from) * share;
}

// SDL's software rasteriser blits two triangles that make an upright rectangle as one, and gets the picture wrong when
// it lies a quarter turn round: such a quad is drawn as its two triangles apart.
bool IsQuarterTurned(const Vec2* pixels) { return pixels[0].x == pixels[1].x && pixels[0].y != pixels[1].y; }

// The quad at `first`, whose corners are at `pixels`, as pieces a side a grid of smaller quads.
void Cut(const Vec2* pixels, const DrawList::Vertex* first, int pieces, std::vector<DrawList::Vertex>& into) {
  const bool isTurned = IsQuarterTurned(pixels);
  const auto point = [&](int across, int up) {
    const float u = static_cast<float>(across) / static_cast<float>(pieces);
    const float v = static_cast<float>(up) / static_cast<float>(pieces);
    const auto at = [&](auto corners) {
      return Between(Between(corners(0), corners(1), u), Between(corners(3), corners(2), u), v);
    };
    return DrawList::Vertex{.position = at([&](int index) { return pixels[kQuadCorners[index]]; }),
                            .color = first->color,
                            .uv = at([&](int index) { return first[kQuadCorners[index]].uv; })};
  };
  for (int up = 0; up < pieces; ++up) {
    for (int across = 0; across < pieces; ++across) {
      const std::array corners{point(across, up), point(across + 1, up), point(across + 1, up + 1),
                               point(across, up + 1)};
      for (const int index : {0, 1, 2}) into.push_back(corners[index]);
      // A triangle of no area between the halves keeps SDL from taking them as one rectangle.
      if (isTurned) into.insert(into.end(), 3, corners[2]);
      for (const int index : {0, 2, 3}) into.push_back(corners[index]);
    }
  }
}

PixelRect ToPixels(const Rect& rect) {
  const glm::ivec2 from = glm::round(Screen().ToPixel({rect.min.x, rect.max.y}));
  const glm::ivec2 to = glm::round(Screen().ToPixel({rect.max.x, rect.min.y}));
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

constexpr SDL_Color kClearColor{0x1d, 0x0f, 0x3d, 0xff};
// An underlay unused for so many frames is let go, as it holds a window's worth of pixels.
constexpr int kUnderlayFramesKept = 60;
// Half a second.
constexpr int kSteadyFramesBeforeUnderlay = 30;
// Each rectangle drawn into the frame's texture costs a pass of draw calls over the list, which costs a graphics card's
// driver more than drawing this many pixels again, where two rectangles lie close.
constexpr int64_t kPixelsForAPass = 64 * 64;
// The share of a window that does not keep its pixels that a frame must change to be drawn whole straight into it.
constexpr double kStraightShare = .5;

// The desktop shows this beside the title; a build without one keeps the system's. It comes with the game, as the
// pages do.
void ShowIcon(SDL_Window* window) {
  if (const PagePixels icon = ReadPage(ContentFolder() / "icon.png")) SDL_SetWindowIcon(window, icon.get());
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

bool Renderer::DrawsBeforeWindow() { return WindowCanvas::IsChosen(); }

std::unique_ptr<Renderer> Renderer::OpenBeforeWindow(glm::ivec2 size, std::packaged_task<SDL_Window*()> open) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
  bool bringsPages = false;
  for (const DrawList::Batch& batch : list.batches) {
    batch.texture->lastDrawn = Time().unscaledNow;
    bringsPages |= batch.texture->reading != nullptr;
  }
  if (!bringsPages) return;
  // A new scene's pages take the place of those it no longer draws, rather than joining them until they go idle.
  ReleasePicturesUndrawnSince(Time().unscaledNow);
  std::vector<Texture*> due;
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.texture->reading && std::ranges::find(due, batch.texture) == due.end()) due.push_back(batch.texture);
  }
  // Each is uploaded as soon as it is decoded, while the others may still be on their way.
  const auto isDecoded = [](const Texture* texture) {
    return texture->reading->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  while (!due.empty()) {
    const auto next = std::ranges::find_if(due, isDecoded);
    Texture& texture = next == due.end() ? *due.front() : **next;
    std::erase(due, &texture);
    Page page = std::exchange(texture.reading, {})->picture.get();
    const Surface& picture = page.picture;
    texture.opaque = std::move(page.opaque);
    if (!picture) LogError("Cannot read the picture {}", (texture.isHalved ? texture.halfFile : texture.file).string());
    Keep(texture, picture ? SDL_CreateTextureFromSurface(device->renderer, picture.get()) : nullptr);
    // One that cannot be read is not tried again, though a page whose half cannot be read falls back on the whole.
    if (!picture) (texture.isHalved ? texture.halfFile : texture.file).clear();
    if (std::ranges::find(picturesRead, &texture) == picturesRead.end()) picturesRead.push_back(&texture);
  }
}

void Renderer::ReleasePicturesUndrawnSince(double time) {
  const size_t released = std::erase_if(picturesRead, [time](Texture* texture) {
    const bool idle = texture->lastDrawn < time;
    if (idle) {
      texture->uploaded.reset();
      texture->opaque.reset();
    }
    return idle;
  });
  // Pages made during the launch lie in the heap rather than in mappings of their own, and the holes they leave
  // would stay resident until reused.
  if (released) malloc_trim(0);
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

bool Renderer::CutLargeQuads(const DrawList& list, const DrawList::Batch& batch, SDL_Texture* texture) {
  glm::ivec2 texels;
  SDL_QueryTexture(texture, nullptr, nullptr, &texels.x, &texels.y);
  const auto piecesAt = [&](int quad) { return PiecesASide(&positions[quad], &list.vertices[quad], texels); };
  const auto isPlain = [&](int quad) { return piecesAt(quad) == 1 && !IsQuarterTurned(&positions[quad]); };
  const int end = batch.firstVertex + batch.vertexCount;
  int quad = batch.firstVertex;
  while (quad < end && isPlain(quad)) quad += kQuadVertices;
  if (quad >= end) return false;
  cutQuads.clear();
  for (quad = batch.firstVertex; quad < end; quad += kQuadVertices) {
    Cut(&positions[quad], &list.vertices[quad], piecesAt(quad), cutQuads);
  }
  return true;
}

bool Renderer::KeepQuadsInside(const DrawList& list, size_t index, const PixelRect& rect, const FrameDamage& from) {
  if (from.Inside(index, rect)) return false;
  // Each call costs the driver every vertex it is handed, clipped away or not, and a frame of many damaged rectangles
  // hands it the whole list once for each.
  const DrawList::Batch& batch = list.batches[index];
  cutQuads.clear();
  for (int quad = 0; quad < batch.vertexCount / kQuadVertices; ++quad) {
    if (!from.QuadTouches(index, quad, rect)) continue;
    const int first = batch.firstVertex + quad * kQuadVertices;
    for (int vertex = first; vertex < first + kQuadVertices; ++vertex) {
      DrawList::Vertex& kept = cutQuads.emplace_back(list.vertices[vertex]);
      kept.position = positions[vertex];
    }
  }
  return true;
}

bool Renderer::Render(const DrawList& list) {
  ReadPictures(list);
  ReleasePicturesUndrawnSince(Time().unscaledNow - kIdleSecondsBeforeRelease);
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
  if (device->canvas && !device->canvas->Hold(window)) RedrawAll();
  HoldFrame(window);
  FindOccluders(list, 0, list.batches.size(), window, top.occluders);
  const std::vector<PixelRect>& rects =
      damage.Compare(list, positions, revisions, clips, window, list.batches.size(), top.occluders);
  const bool intoFrame = !rects.empty() && IntoFrame(rects, window);
  if (intoFrame) damage.JoinNear(kPixelsForAPass);
  if (!rects.empty() && !KeepsPixels()) damage.DrawEverything();
  const size_t end = list.batches.size();
  size_t beneath = rects.empty() ? 0 : UnderlayLayers(list);
  CutIntoParts(list, rects, beneath, end, window, top);
  if (beneath > 0 && !ComposeUnderlay(list, beneath, window)) {
    beneath = 0;
    CutIntoParts(list, rects, beneath, end, window, top);
  }
  const size_t above = !rects.empty() && ComposeOverlay(list, beneath, rects, window) ? beneath + 1 : end;
  // Copying the frame to the window fills all of it.
  const int64_t copied = intoFrame ? int64_t{window.x} * window.y : 0;
  const int64_t overlaid = above < end ? overlayDrawn + CopyOverlay(rects, false) : 0;
  const int64_t drawn =
      damage.DrawnPixels(top.parts, beneath, above) + (beneath > 0 ? underlayDrawn : 0) + overlaid + copied;
  drawnAreas = static_cast<double>(drawn) / (static_cast<double>(window.x) * window.y);
  if (rects.empty()) return false;
  SDL_Renderer* renderer = device->renderer;
  if (intoFrame) SDL_SetRenderTarget(renderer, frame.texture.get());
  DrawParts(list, rects, beneath, above, damage, top, beneath > 0 ? underlay.texture.get() : nullptr);
  if (above < end) CopyOverlay(rects, true);
  if (device->canvas) device->canvas->Drew(rects);
  if (intoFrame) {
    TargetWindow();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, frame.texture.get(), nullptr, nullptr);
  }
  return true;
}

bool Renderer::IntoFrame(std::span<const PixelRect> rects, glm::ivec2 window) {
  if (!frame.texture) return false;
  int64_t changed = 0;
  for (const PixelRect& rect : rects) changed += int64_t{rect.w} * rect.h;
  // A frame that changes much of the window, as one full of effects does, is drawn whole straight into the window, in
  // one pass over the list and without the copy; it leaves the texture behind, until a frame is drawn whole into it.
  const bool isStraight = changed >= kStraightShare * window.x * window.y;
  if (std::exchange(frame.isBehind, isStraight) || isStraight) damage.DrawEverything();
  return !isStraight;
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
  return {made, [device = device](SDL_Texture* old) { SDL_DestroyTexture(old); }};
}

void Renderer::HoldFrame(glm::ivec2 window) {
  if (device->isSoftware && !composesApart) return;
  glm::ivec2 size{0};
  if (frame.texture) SDL_QueryTexture(frame.texture.get(), nullptr, nullptr, &size.x, &size.y);
  if (size == window || frame.cannotMake || !device->hasTargets) return;
  frame.texture = MakeTarget(window);
  if (!frame.texture) {
    LogWarning("Each frame is drawn whole, as the renderer cannot keep one: {}", SDL_GetError());
    frame.cannotMake = true;
  }
  RedrawAll();
}

bool Renderer::KeepsPixels() const { return (device->isSoftware && !composesApart) || frame.texture; }

void Renderer::LoseTargets() {
  frame = {};
  underlay.texture.reset();
  overlay.texture.reset();
  RedrawAll();
}

void Renderer::FindOccluders(const DrawList& list, size_t first, size_t end, glm::ivec2 window,
                             std::vector<Occluder>& into) {
  into.clear();
  // Drawing every frame whole, the window has no damage to spare.
  if (!KeepsPixels() || drawsHidden) return;
  // Smaller ones hide too little to pay for the parts they cut.
  constexpr int64_t kLeastHidden = 48 * 48;
  constexpr float kNear = 1e-3f;
  const PixelRect whole{0, 0, window.x, window.y};
  for (size_t index = first; index < end; ++index) {
    const DrawList::Batch& batch = list.batches[index];
    OpaqueBlocks* opaque = batch.texture->opaque.get();
    if (!opaque || !textures[index] || batch.blend != Blend::Normal) continue;
    const Vec2 texels = opaque->Texels();
    const PixelRect clip = clips[index].Intersect(whole);
    for (int quad = batch.firstVertex; quad < batch.firstVertex + batch.vertexCount; quad += kQuadVertices) {
      const DrawList::Vertex* vertex = &list.vertices[quad];
      if (vertex->color[3] != 255) continue;
      // Corners anticlockwise from the bottom left, upright and unturned, so that a texel's column is a pixel's.
      const auto at = [&](int corner) { return positions[quad + kQuadCorners[corner]]; };
      const auto uv = [&](int corner) { return vertex[kQuadCorners[corner]].uv; };
      const auto same = [&](float a, float b) { return std::abs(a - b) < kNear; };
      const bool isUpright = same(at(0).y, at(1).y) && same(at(2).y, at(3).y) && same(at(0).x, at(3).x) &&
                             same(at(1).x, at(2).x) && same(uv(0).y, uv(1).y) && same(uv(2).y, uv(3).y) &&
                             same(uv(0).x, uv(3).x) && same(uv(1).x, uv(2).x);
      const Vec2 pixelSpan = at(2) - at(0), uvSpan = uv(2) - uv(0);
      if (!isUpright || std::abs(pixelSpan.x * pixelSpan.y) < kLeastHidden || uvSpan.x == 0 || uvSpan.y == 0) continue;
      // Filtering at the quad's edges reads the texels just outside it too: a slice of a few texels stretched wide,
      // as the middle of a framed card is, hides as much as its neighbours do.
      const glm::ivec2 low = glm::ivec2(glm::round(glm::min(uv(0), uv(2)) * texels)) - 1;
      const glm::ivec2 high = glm::ivec2(glm::round(glm::max(uv(0), uv(2)) * texels)) + 1;
      const Vec2 quadLow = glm::min(at(0), at(2)), quadHigh = glm::max(at(0), at(2));
      for (const PixelRect& rect : opaque->Inside({low.x, low.y, high.x - low.x, high.y - low.y})) {
        // A texel in from each edge, and whole pixels of the quad inside that: filtering takes in the texels within
        // half a texel of where it samples, and SDL's software rasteriser samples a little off where a graphics card
        // does, which shows where a picture is stretched (a column of a magnified star, drawn half clear, was once
        // taken for hidden).
        const Vec2 from = (Vec2(rect.x, rect.y) + 1.f) / texels;
        const Vec2 to = (Vec2(rect.x + rect.w, rect.y + rect.h) - 1.f) / texels;
        const Vec2 a = at(0) + (from - uv(0)) / uvSpan * pixelSpan, b = at(0) + (to - uv(0)) / uvSpan * pixelSpan;
        const glm::ivec2 start = glm::ceil(glm::max(glm::min(a, b), quadLow));
        const glm::ivec2 stop = glm::floor(glm::min(glm::max(a, b), quadHigh));
        const PixelRect box = PixelRect{start.x, start.y, stop.x - start.x, stop.y - start.y}.Intersect(clip);
        if (int64_t{box.w} * box.h >= kLeastHidden) into.push_back({box, index});
      }
    }
  }
}

void Renderer::CutIntoParts(const DrawList& list, std::span<const PixelRect> rects, size_t first, size_t end,
                            glm::ivec2 window, Parts& into) {
  std::vector<Occluder>& occluders = into.occluders;
  FindOccluders(list, first, end, window, occluders);
  // Each part draws the layers beneath its occluder on its own, and each such call walks all of a batch's quads: where
  // many changes meet many occluders, as in a frame full of effects, that walk costs more than the pixels it spares.
  const size_t mostCuts = device->isSoftware ? kMostCuts : kMostCutsOnACard;
  // One on the lowest layer costs no call: the layers are drawn over the whole rectangle, and it only spares the
  // clear colour or the underlay's copy beneath it.
  if (rects.size() * occluders.size() > mostCuts)
    std::erase_if(occluders, [first](const Occluder& occluder) { return occluder.layer != first; });
  into.parts.clear();
  into.ends.clear();
  for (const PixelRect& rect : rects) {
    cutter.Split(rect, occluders, first, into.parts);
    into.ends.push_back(into.parts.size());
  }
}

void Renderer::DrawParts(const DrawList& list, std::span<const PixelRect> rects, size_t base, size_t end,
                         const FrameDamage& from, const Parts& cut, SDL_Texture* beneath, bool isTransparent) {
  SDL_Renderer* renderer = device->renderer;
  size_t begin = 0;
  for (size_t index = 0; index < rects.size(); ++index) {
    const std::span<const Part> mine = std::span(cut.parts).subspan(begin, cut.ends[index] - begin);
    begin = cut.ends[index];
    size_t highest = base;
    for (const Part& part : mine) {
      highest = std::max(highest, part.first);
      if (part.first != base || part.isCovered) continue;
      if (beneath) {
        const SDL_Rect area = ToSdl(part.rect);
        SDL_RenderSetClipRect(renderer, &area);
        SDL_RenderCopy(renderer, beneath, &area, &area);
      } else {
        Clear(part.rect, isTransparent);
      }
    }
    // Each part is drawn on its own up to the highest occluder, and the rest over the whole rectangle at once. An
    // occluder may lie above `end`, in the overlay that is copied over them.
    highest = std::min(highest, end);
    for (size_t layer = base; layer < highest; ++layer) {
      for (const Part& part : mine) {
        if (part.first <= layer) DrawLayers(list, part.rect, layer, layer + 1, from);
      }
    }
    DrawLayers(list, rects[index], highest, end, from);
  }
}

void Renderer::Clear(const PixelRect& rect, bool isTransparent) {
  SDL_Renderer* renderer = device->renderer;
  const SDL_Rect area = ToSdl(rect);
  SDL_RenderSetClipRect(renderer, &area);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  const SDL_Color color = isTransparent ? SDL_Color{0, 0, 0, 0} : kClearColor;
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer, &area);
}

void Renderer::DrawLayers(const DrawList& list, const PixelRect& rect, size_t first, size_t end,
                          const FrameDamage& from) {
  SDL_Renderer* renderer = device->renderer;
  constexpr int kStride = sizeof(DrawList::Vertex);
  for (size_t index = first; index < end; ++index) {
    const DrawList::Batch& batch = list.batches[index];
    SDL_Texture* texture = textures[index];
    const SDL_Rect clip = ToSdl(clips[index].Intersect(rect));
    if (!texture || !from.Touches(index, rect) || SDL_RectEmpty(&clip)) continue;
    SDL_RenderSetClipRect(renderer, &clip);
    SDL_SetTextureBlendMode(texture, batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    // The pieces hold their pixels in place of their points.
    const bool isCut =
        (device->isSoftware && CutLargeQuads(list, batch, texture)) || KeepQuadsInside(list, index, rect, from);
    if (isCut && cutQuads.empty()) continue;
    const DrawList::Vertex& vertex = isCut ? cutQuads.front() : list.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer, texture, isCut ? &vertex.position.x : &positions[batch.firstVertex].x,
                          isCut ? kStride : int{sizeof(Vec2)}, reinterpret_cast<const SDL_Color*>(vertex.color.data()),
                          kStride, &vertex.uv.x, kStride, isCut ? static_cast<int>(cutQuads.size()) : batch.vertexCount,
                          nullptr, 0, 0);
  }
}

size_t Renderer::UnderlayLayers(const DrawList& list) {
  const size_t sweeping = damage.SweepingLayer();
  // A frame drawn whole says nothing of which layer sweeps.
  if (!std::exchange(underlay.isPassedOver, false)) {
    const bool isSame = sweeping == std::exchange(underlay.sweeping, sweeping);
    underlay.steadyFrames = isSame ? underlay.steadyFrames + 1 : 0;
    const bool isSteady = underlay.steadyFrames >= kSteadyFramesBeforeUnderlay;
    if (KeepsPixels() && isSteady && sweeping > 0 && sweeping < list.batches.size()) {
      underlay.framesUnused = 0;
      return sweeping;
    }
  }
  // The underlay has not followed this frame's changes.
  underlay.damage.RedrawAll();
  if (++underlay.framesUnused > kUnderlayFramesKept) underlay.texture.reset();
  return 0;
}

bool Renderer::ComposeUnderlay(const DrawList& list, size_t layers, glm::ivec2 window) {
  SDL_Renderer* renderer = device->renderer;
  glm::ivec2 size{0};
  if (underlay.texture) SDL_QueryTexture(underlay.texture.get(), nullptr, nullptr, &size.x, &size.y);
  if (size != window) {
    underlay.texture = MakeTarget(window);
    if (!underlay.texture) return false;
    underlay.damage.RedrawAll();
  }
  FindOccluders(list, 0, layers, window, under.occluders);
  underlay.damage.Compare(list, positions, revisions, clips, window, layers, under.occluders);
  // Only what the window shows of it is brought up to date; what the layers above hide waits until it shows.
  seen.clear();
  for (const Part& part : top.parts) {
    if (part.first == layers && !part.isCovered) seen.push_back(part.rect);
  }
  underlay.damage.PutOffUnseen(seen);
  const std::vector<PixelRect>& rects = underlay.damage.Rects();
  underlayDrawn = 0;
  if (rects.empty()) return true;
  CutIntoParts(list, rects, 0, layers, window, under);
  underlayDrawn = underlay.damage.DrawnPixels(under.parts, 0);
  SDL_SetRenderTarget(renderer, underlay.texture.get());
  DrawParts(list, rects, 0, layers, underlay.damage, under, nullptr);
  TargetWindow();
  return true;
}

bool Renderer::ComposeOverlay(const DrawList& list, size_t beneath, std::span<const PixelRect> rects,
                              glm::ivec2 window) {
  const size_t first = beneath + 1, end = list.batches.size();
  // SDL's own renderer has no blend for such a texture, nor needs one: its window keeps the popup's pixels.
  if (beneath == 0 || first >= end || device->isSoftware || overlay.cannotMake) {
    overlay.isStale = true;
    overlay.steadyFrames = 0;
    if (++overlay.framesUnused > kUnderlayFramesKept) overlay.texture.reset();
    return false;
  }
  overlay.framesUnused = 0;
  // Comparing the layers' quads tile by tile costs a frame full of effects over a board more than the rest of its
  // drawing on the game's thread, so a plain look at whether most of them moved comes first.
  if (!MostlyStill(list, first)) {
    overlay.isStale = true;
    overlay.steadyFrames = 0;
    return false;
  }
  FindOccluders(list, first, end, window, over.occluders);
  int64_t changed = 0;
  for (const PixelRect& rect :
       overlay.damage.Compare(list, positions, revisions, clips, window, end, over.occluders, first))
    changed += int64_t{rect.w} * rect.h;
  overlay.damage.Cover(first, overlay.covered);
  // It pays where its layers hold still, as a popup's card and buttons do over a glow that turns, and where they
  // overlap or leave clear pixels, so that one copy fills fewer pixels than they do.
  const int64_t copied = CopyOverlay(rects, false);
  const int64_t spared = damage.DrawnPixels(top.parts, beneath) - damage.DrawnPixels(top.parts, beneath, first);
  const bool isSameLayers = std::exchange(overlay.first, first) == first;
  overlay.steadyFrames = isSameLayers && 4 * changed <= copied ? overlay.steadyFrames + 1 : 0;
  if (overlay.steadyFrames < kSteadyFramesBeforeUnderlay || 4 * copied > 3 * spared) {
    overlay.isStale = true;
    return false;
  }
  if (!HoldOverlay(window)) return false;
  // Blending a picture into one of no colour and no alpha leaves its colour multiplied by its alpha, and so does
  // blending the next over it, or adding light to it.
  if (std::exchange(overlay.isStale, false)) overlay.damage.DrawEverything();
  const std::vector<PixelRect>& due = overlay.damage.Rects();
  overlayDrawn = 0;
  if (due.empty()) return true;
  CutIntoParts(list, due, first, end, window, over);
  overlayDrawn = overlay.damage.DrawnPixels(over.parts, first);
  SDL_SetRenderTarget(device->renderer, overlay.texture.get());
  DrawParts(list, due, first, end, overlay.damage, over, nullptr, true);
  TargetWindow();
  return true;
}

bool Renderer::MostlyStill(const DrawList& list, size_t first) {
  constexpr size_t kQuad = 6;
  const auto same = [](const DrawList::Vertex& a, const DrawList::Vertex& b) {
    return a.position == b.position && a.color == b.color && a.uv == b.uv;
  };
  const std::span now = std::span(list.batches).subspan(first);
  const std::vector<DrawList::Batch>& before = overlay.lastBatches;
  // Weighed by their boxes, as a popup's sparkles come, go and move every frame over a wheel that holds still.
  double area = 0, moved = 0;
  for (size_t index = 0; index < now.size(); ++index) {
    const DrawList::Batch& batch = now[index];
    const bool isSameShape = index < before.size() && before[index].texture == batch.texture &&
                             before[index].vertexCount == batch.vertexCount;
    const auto count = static_cast<size_t>(batch.vertexCount);
    for (size_t quad = 0; quad + kQuad <= count; quad += kQuad) {
      const DrawList::Vertex* corners = &list.vertices[static_cast<size_t>(batch.firstVertex) + quad];
      Rect box{corners[0].position, corners[0].position};
      for (size_t corner = 1; corner < kQuad; ++corner) {
        box.min = glm::min(box.min, corners[corner].position);
        box.max = glm::max(box.max, corners[corner].position);
      }
      const double size = static_cast<double>(box.Size().x) * box.Size().y;
      area += size;
      if (!isSameShape) {
        moved += size;
        continue;
      }
      const DrawList::Vertex* was =
          &overlay.lastVertices[static_cast<size_t>(before[index].firstVertex - before[0].firstVertex) + quad];
      if (!std::equal(corners, corners + kQuad, was, same)) moved += size;
    }
  }
  overlay.lastBatches.assign(now.begin(), now.end());
  overlay.lastVertices.assign(list.vertices.begin() + now[0].firstVertex, list.vertices.end());
  return 4 * moved <= area;
}

bool Renderer::HoldOverlay(glm::ivec2 window) {
  glm::ivec2 size{0};
  if (overlay.texture) SDL_QueryTexture(overlay.texture.get(), nullptr, nullptr, &size.x, &size.y);
  if (size == window) return true;
  overlay.texture = MakeTarget(window, true);
  overlay.isStale = true;
  const SDL_BlendMode premultiplied =
      SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                 SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  if (overlay.texture && SDL_SetTextureBlendMode(overlay.texture.get(), premultiplied) == 0) return true;
  LogWarning("A popup's still pictures are drawn each frame, as the renderer cannot keep them: {}", SDL_GetError());
  overlay.texture.reset();
  overlay.cannotMake = true;
  return false;
}

int64_t Renderer::CopyOverlay(std::span<const PixelRect> rects, bool draws) {
  int64_t copied = 0;
  for (const PixelRect& rect : rects) {
    for (const PixelRect& box : overlay.covered) {
      const PixelRect inside = rect.Intersect(box);
      if (inside.IsEmpty()) continue;
      copied += int64_t{inside.w} * inside.h;
      if (!draws) continue;
      const SDL_Rect area = ToSdl(inside);
      SDL_RenderSetClipRect(device->renderer, &area);
      SDL_RenderCopy(device->renderer, overlay.texture.get(), &area, &area);
    }
  }
  return copied;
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
