#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/drawing/draw_list.hpp"

namespace plosk {

// A rectangle of whole pixels, from the top left of the window.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;

  bool IsEmpty() const { return w <= 0 || h <= 0; }
  PixelRect Intersect(const PixelRect& other) const;
  // The box around both.
  PixelRect Union(const PixelRect& other) const;
  bool operator==(const PixelRect&) const = default;
};

// A part of a rectangle to draw again, from batch `first` up: the batches below it are hidden there.
struct Part {
  PixelRect rect;
  size_t first;
  // An opaque quad of batch `first` covers it, so nothing need be drawn beneath: neither the clear colour nor what
  // stands for the batches below.
  bool isCovered = false;
};

// Adds to `into` what of `rect` lies outside `hole`, as up to four rectangles, and returns what lies inside.
PixelRect CutAway(const PixelRect& rect, const PixelRect& hole, std::vector<PixelRect>& into);

// What one quad hides, in window pixels, and the first batch that draws over it.
struct Occluder {
  PixelRect box;
  size_t layer;
};

// What of the window must be drawn again to show a new frame over the one before: the pixels of every quad that was
// added, left out, moved, tinted or whose texture changed, old place and new. A window that keeps its pixels from one
// frame to the next then draws only those, and a frame in which nothing changed draws nothing.
class FrameDamage {
 public:
  // One quad of the list in window pixels: its box, cut by its batch's clip.
  struct Quad {
    PixelRect box;
    // What can change without moving it.
    std::array<uint8_t, 4> color;
    Vec2 uvMin, uvMax;
    std::array<Vec2, 4> corners;
    bool operator==(const Quad&) const = default;
  };

  // The next frame; `pixels` holds the list's positions in window pixels, `revisions` each batch's texture revision.
  // Only the list's first `layers` batches are compared. A change beneath one of this frame's `hiding` quads, in order
  // of their layers, is left out where that quad covers it: pixels there show the quad, which is either the same as in
  // the last frame or marked for its own change. Returns the rectangles to draw again, which cover the window after
  // `RedrawAll`, a new size or the first frame. Changes to the batches below `from` are left out, for a picture that
  // composes only those above.
  const std::vector<PixelRect>& Compare(const DrawList& list, std::span<const Vec2> pixels,
                                        std::span<const uint64_t> revisions, std::span<const PixelRect> clips,
                                        glm::ivec2 window, size_t layers = SIZE_MAX,
                                        std::span<const Occluder> hiding = {}, size_t from = 0);
  void RedrawAll() { redrawAll = true; }
  // Keeps for later what of the last comparison lies outside `seen`, and draws now what was kept and is now seen: a
  // picture composed apart needs to be right only where it is shown.
  void PutOffUnseen(std::span<const PixelRect> seen);
  // Makes the rectangles of the last comparison the whole window, for a window that does not keep its pixels.
  void DrawEverything() { rects = {PixelRect{0, 0, size.x, size.y}}; }
  // Joins rectangles whose box spares no more than `spare` pixels beyond them, and each that a joined box comes to
  // overlap, so that no pixel is drawn twice.
  void JoinNear(int64_t spare);
  // Joins the rectangles that lie closest until drawing them takes no more calls than `budget`, or than drawing the
  // window whole where that takes more: each takes one for what lies beneath it and one for each batch it touches, so
  // a few small changes far apart, each beneath the many batches of a board, could take more than the whole frame.
  void JoinWithinCalls(size_t budget);
  // The calls that drawing `rect` takes, as JoinWithinCalls counts them.
  size_t CallsFor(const PixelRect& rect) const;
  const std::vector<PixelRect>& Rects() const { return rects; }
  // Fills `into` with rectangles that cover the quads of the last comparison's batches from `first` on, each no
  // larger than the tiles it spans need; PutOffUnseen must not follow it, as it takes the tiles for its own.
  void Cover(size_t first, std::vector<PixelRect>& into);
  // Whether batch `index` of the list last compared has anything inside `rect`.
  bool Touches(size_t index, const PixelRect& rect) const { return !batches[index].bounds.Intersect(rect).IsEmpty(); }
  // Whether quad `quad` of that batch, counted from the batch's first, has anything inside `rect`.
  bool QuadTouches(size_t index, int quad, const PixelRect& rect) const {
    return !quads[batches[index].firstQuad + quad].box.Intersect(rect).IsEmpty();
  }
  // Whether all of that batch lies inside `rect`.
  bool Inside(size_t index, const PixelRect& rect) const {
    return batches[index].bounds.Intersect(rect) == batches[index].bounds;
  }
  // The pixels that drawing the parts fills: each quad of the batches from a part's first up to `end` over its box,
  // and beneath them the clear colour, or what stands for the batches below `base`, where a part starts there.
  int64_t DrawnPixels(std::span<const Part> parts, size_t base, size_t end = SIZE_MAX) const;
  // The lowest batch whose changes in the last comparison reached half the window or more, such as a glow that turns
  // behind a popup; the number of batches if none did. What lies beneath it can be kept composed apart.
  size_t SweepingLayer() const { return sweepingLayer; }

 private:
  struct Batch {
    const Texture* texture;
    uint64_t revision;
    Blend blend;
    PixelRect clip;
    int firstQuad, quadCount;
    PixelRect bounds{};
    bool SameLook(const Batch& other) const {
      return texture == other.texture && revision == other.revision && blend == other.blend && clip == other.clip;
    }
  };

  // What of one tile was marked, in pixels from its top left corner, max exclusive: a sparkle or a bobbing icon is
  // drawn again in its own box, not in every tile it touches.
  struct Marked {
    uint8_t left = 0, top = 0, right = 0, bottom = 0;
    bool IsEmpty() const { return right <= left || bottom <= top; }
    Marked Join(const Marked& other) const;
  };

  // Marks the tiles of `box` but for what the occluders from batch `hiddenFrom` up cover.
  void Mark(const PixelRect& box, size_t hiddenFrom);
  void MarkTiles(const PixelRect& box);
  void FlagTiles(const PixelRect& box, std::vector<uint8_t>& into) const;
  void MarkAll();
  void MarkBatch(const std::vector<Quad>& quads, const Batch& batch, size_t hiddenFrom);
  void MarkChanges(const Batch& before, const Batch& now, size_t hiddenFrom);
  // Marks a batch of this frame by `mark`, and takes it for the sweeping layer if it marked enough.
  template <class Marking>
  void MarkLayer(size_t index, Marking mark);
  void GatherRects(std::vector<PixelRect>& into);
  // Takes into rectangle `into` every other that it overlaps, until it overlaps none, so that no pixel is drawn twice.
  void Absorb(size_t into);

  std::vector<Batch> batches, lastBatches;
  std::vector<Quad> quads, lastQuads;
  glm::ivec2 size{0};
  bool redrawAll = true;
  // What of each tile of the window must be drawn again.
  std::vector<Marked> tiles;
  // What of each tile changed but is not yet drawn again, for being out of sight, and the tiles in sight this frame.
  std::vector<Marked> putOff;
  std::vector<uint8_t> seenTiles;
  // The last comparison made the whole window to be drawn.
  bool isWhole = false;
  glm::ivec2 tileCount{0};
  std::vector<PixelRect> rects;
  // The runs of whole tiles that the rectangles are gathered from.
  std::vector<PixelRect> runs;
  std::span<const Occluder> hiders;
  // The lowest batch whose changes are marked.
  size_t markedFrom = 0;
  // Scratch for what the occluders leave of a box, kept so that a frame at rest allocates nothing.
  std::vector<PixelRect> left, next;
  // The area of the boxes marked so far, overlaps counted again.
  int64_t markedPixels = 0;
  size_t sweepingLayer = 0;
};

}  // namespace plosk
