#include "engine/drawing/renderer.hpp"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/drawing/quad_cutting.hpp"
#include "engine/drawing/renderer_device.hpp"

// The underlay, which keeps what lies beneath a layer that sweeps the window every frame, and the overlay, which keeps
// the still pictures of a popup over it.
namespace plosk {

namespace {

// An underlay unused for so many frames is let go, as it holds a window's worth of pixels.
constexpr int kUnderlayFramesKept = 60;
// Half a second.
constexpr int kSteadyFramesBeforeUnderlay = 30;

}  // namespace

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
  if (SizeOf(underlay.texture.get()) != window) {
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
    for (size_t quad = 0; quad + kQuadVertices <= count; quad += kQuadVertices) {
      const DrawList::Vertex* corners = &list.vertices[static_cast<size_t>(batch.firstVertex) + quad];
      Rect box{corners[0].position, corners[0].position};
      for (size_t corner = 1; corner < kQuadVertices; ++corner) {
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
      if (!std::equal(corners, corners + kQuadVertices, was, same)) moved += size;
    }
  }
  overlay.lastBatches.assign(now.begin(), now.end());
  overlay.lastVertices.assign(list.vertices.begin() + now[0].firstVertex, list.vertices.end());
  return 4 * moved <= area;
}

bool Renderer::HoldOverlay(glm::ivec2 window) {
  if (SizeOf(overlay.texture.get()) == window) return true;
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

}  // namespace plosk
