#include "engine/drawing/renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/drawing/opacity.hpp"
#include "engine/drawing/quad_cutting.hpp"
#include "engine/drawing/renderer_device.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/drawing/window_canvas.hpp"
#include "engine/scene/game_time.hpp"

// Composing a frame: what changed and what hides it, the parts that are left to draw, and the frame's own texture where
// the window does not keep its pixels.
namespace plosk {

namespace {

// A page of pictures that has not been drawn for this long, such as the lobby's during a level, is let go until it is
// next drawn.
constexpr double kIdleSecondsBeforeRelease = 10;
// The most damaged rectangles times occluders for which a frame is cut into parts. A graphics card's driver spends
// more on each call than SDL's rasteriser does, and a board of opaque tiles under a frame of effects costs it several
// times the frame drawn uncut; the opaque middle of a popup still pays.
constexpr size_t kMostCuts = 256;
constexpr size_t kMostCutsOnACard = 16;
constexpr SDL_Color kClearColor{0x1d, 0x0f, 0x3d, 0xff};
// Each rectangle drawn into the frame's texture costs a pass of draw calls over the list, which costs a graphics card's
// driver more than drawing this many pixels again, where two rectangles lie close.
constexpr int64_t kPixelsForAPass = 64 * 64;
// The calls that small changes far apart may take, drawn each in its own rectangle, before the closest are joined. A
// call costs the driver some microseconds on the game's thread, where the box that joins two changes across a board
// fills every layer between them again on all the rasteriser's threads: on a level whose pulsing arrows and portals lie
// along its edges, joining them down to the 16 calls of the whole frame drew 2.9 window areas a frame at rest, and up
// to 34 calls drew 1.6, for two thirds of the processor time.
constexpr size_t kCallsApart = 40;
// The share of a window that does not keep its pixels that a frame must change to be drawn whole straight into it.
constexpr double kStraightShare = .5;

PixelRect ToPixels(const Rect& rect) {
  const glm::ivec2 from = glm::round(Screen().ToPixel({rect.min.x, rect.max.y}));
  const glm::ivec2 to = glm::round(Screen().ToPixel({rect.max.x, rect.min.y}));
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace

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
  // Each rectangle costs the driver a call for each batch it touches: a few far apart over a board are joined only once
  // they would cost more than the budget, or than the frame drawn whole.
  if (intoFrame) damage.JoinWithinCalls(kCallsApart);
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

void Renderer::HoldFrame(glm::ivec2 window) {
  if (device->isSoftware && !composesApart) return;
  if (SizeOf(frame.texture.get()) == window || frame.cannotMake || !device->hasTargets) return;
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
    const bool isCut = (device->isSoftware && CutLargeQuads(list, positions, batch, SizeOf(texture), cutQuads)) ||
                       KeepQuadsInside(list, index, rect, from);
    if (isCut && cutQuads.empty()) continue;
    const DrawList::Vertex& vertex = isCut ? cutQuads.front() : list.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer, texture, isCut ? &vertex.position.x : &positions[batch.firstVertex].x,
                          isCut ? kStride : int{sizeof(Vec2)}, reinterpret_cast<const SDL_Color*>(vertex.color.data()),
                          kStride, &vertex.uv.x, kStride, isCut ? static_cast<int>(cutQuads.size()) : batch.vertexCount,
                          nullptr, 0, 0);
  }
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

}  // namespace plosk
