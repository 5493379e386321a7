/*
 * Works out which window pixels must be drawn again by comparing this frame's quads with the last
 * one's. Compare takes in the new quads, MarkAll pairs old batches with new, Mark removes what
 * occluders hide, and the rest lands in a grid of tiles that GatherRects turns into rectangles.
 * PutOffUnseen can then hold back damage outside given areas, while JoinNear and JoinWithinCalls
 * trade extra pixels for fewer rectangles. The steps share the grid and the quad lists, so Compare
 * comes first, and Cover, which overwrites the grid, must follow PutOffUnseen.
 */
#include "engine/drawing/frame_damage.hpp"

#include <algorithm>
#include <tuple>

namespace plosk {
namespace {

// Damage is gathered on a grid rather than quad by quad, so that a dozen twinkles make a few rectangles, not a dozen.
constexpr int kTile = 16;
// Bilinear filtering may reach half a texel past a quad's edge.
constexpr int kBleed = 1;
constexpr size_t kMostRects = 64;

PixelRect BoxOf(std::span<const Vec2> corners) {
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2 corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  const glm::ivec2 from = glm::ivec2(glm::floor(low)) - kBleed, to = glm::ivec2(glm::ceil(high)) + kBleed;
  return {from.x, from.y, to.x - from.x, to.y - from.y};
}

// Multiplied in 64 bits, so that a large box cannot overflow int.
int64_t AreaOf(const PixelRect& rect) { return rect.IsEmpty() ? 0 : int64_t{rect.w} * rect.h; }

}  // namespace

FrameDamage::Marked FrameDamage::Marked::Join(const Marked& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

PixelRect PixelRect::Union(const PixelRect& other) const {
  // An empty rectangle is passed over, or its position would stretch the result towards it.
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  const int left = std::min(x, other.x), top = std::min(y, other.y);
  return {left, top, std::max(x + w, other.x + other.w) - left, std::max(y + h, other.y + other.h) - top};
}

PixelRect PixelRect::Intersect(const PixelRect& other) const {
  const int left = std::max(x, other.x), top = std::max(y, other.y);
  const int right = std::min(x + w, other.x + other.w), bottom = std::min(y + h, other.y + other.h);
  // Rectangles that lie apart give a size of 0, not a negative one: 0 to 10 against 20 to 30 has
  // left 20 and right 10.
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Appends what is left of `rect` outside `hole` and returns the part inside. The strips above and
// below take the full width and those beside only the hole's height, so no two overlap. A 20 by 20
// hole at (40, 40) in a 100 by 100 box leaves 100x40 twice and 40x20 twice, 9600 pixels in all.
PixelRect CutAway(const PixelRect& rect, const PixelRect& hole, std::vector<PixelRect>& into) {
  const PixelRect hidden = rect.Intersect(hole);
  if (hidden.IsEmpty()) {
    into.push_back(rect);
    return hidden;
  }
  const int right = rect.x + rect.w, bottom = rect.y + rect.h;
  const int hiddenRight = hidden.x + hidden.w, hiddenBottom = hidden.y + hidden.h;
  for (const PixelRect around : {PixelRect{rect.x, rect.y, rect.w, hidden.y - rect.y},
                                 PixelRect{rect.x, hiddenBottom, rect.w, bottom - hiddenBottom},
                                 PixelRect{rect.x, hidden.y, hidden.x - rect.x, hidden.h},
                                 PixelRect{hiddenRight, hidden.y, right - hiddenRight, hidden.h}}) {
    if (!around.IsEmpty()) into.push_back(around);
  }
  return hidden;
}

// `pixels` runs parallel to the list's vertices, and `revisions` and `clips` to its batches. Only
// the first `layers` batches are compared, and the result stays valid until the next call that
// changes `rects`.
const std::vector<PixelRect>& FrameDamage::Compare(const DrawList& list, std::span<const Vec2> pixels,
                                                   std::span<const uint64_t> revisions,
                                                   std::span<const PixelRect> clips, glm::ivec2 window, size_t layers,
                                                   std::span<const Occluder> hiding, size_t from) {
  hiders = hiding;
  markedFrom = from;
  // The previous frame becomes the one compared against, and its older storage is reused for the
  // new one.
  std::swap(batches, lastBatches);
  std::swap(quads, lastQuads);
  batches.clear();
  quads.clear();
  const PixelRect whole{0, 0, window.x, window.y};
  layers = std::min(layers, list.batches.size());
  // One past the last layer stands for no sweeping layer; MarkLayer lowers it.
  sweepingLayer = layers;
  for (size_t index = 0; index < layers; ++index) {
    const DrawList::Batch& batch = list.batches[index];
    const PixelRect clip = clips[index].Intersect(whole);
    batches.push_back(
        {batch.texture, revisions[index], batch.blend, clip, static_cast<int>(quads.size()), batch.vertexCount / 6});
    for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 6) {
      const DrawList::Vertex& vertex = list.vertices[first];
      const std::span<const Vec2> corners = pixels.subspan(first, 6);
      // The box is cut to the clip, so a change in a part that is clipped away marks nothing.
      Quad& quad = quads.emplace_back(Quad{BoxOf(corners).Intersect(clip),
                                           vertex.color,
                                           glm::min(vertex.uv, list.vertices[first + 2].uv),
                                           glm::max(vertex.uv, list.vertices[first + 2].uv),
                                           {corners[0], corners[1], corners[2], corners[5]}});
      batches.back().bounds = batches.back().bounds.Union(quad.box);
    }
  }

  rects.clear();
  // The exchange stands first so that the request is used up even when the window has also changed
  // size; otherwise it would force a second full frame.
  isWhole = std::exchange(redrawAll, false) || window != size;
  if (isWhole) {
    size = window;
    // Rounded up, so a height of 1080 gets 68 rows, the last one reaching past the window.
    tileCount = (window + kTile - 1) / kTile;
    if (!whole.IsEmpty()) rects.push_back(whole);
  } else {
    tiles.assign(static_cast<size_t>(tileCount.x) * tileCount.y, {});
    MarkAll();
    GatherRects(rects);
  }
  return rects;
}

// From A, B, C to A, X, B, C, the head is 1 and the tail 2, so only X is marked whole; the matched
// batches are searched quad by quad. Passing index + 1 means that only occluders above a batch can
// hide its changes.
void FrameDamage::MarkAll() {
  // Batches that look alike are matched from either end, so that one put in or left out shifts nothing else.
  const size_t common = std::min(batches.size(), lastBatches.size());
  size_t head = 0, tail = 0;
  while (head < common && batches[head].SameLook(lastBatches[head])) ++head;
  // The bound keeps the tail from claiming a batch that the head has already matched.
  while (tail < common - head &&
         batches[batches.size() - 1 - tail].SameLook(lastBatches[lastBatches.size() - 1 - tail]))
    ++tail;
  for (size_t index = 0; index < head; ++index)
    MarkLayer(index, [&] { MarkChanges(lastBatches[index], batches[index], index + 1); });
  for (size_t index = batches.size() - tail; index < batches.size(); ++index) {
    MarkLayer(index, [&] {
      // Counts from the end of both lists: with 3 batches before and 4 now, batch 2 is paired with
      // the old batch 1.
      MarkChanges(lastBatches[index + lastBatches.size() - batches.size()], batches[index], index + 1);
    });
  }
  // A batch gone lay beneath those matched at the top, but where among this frame's new ones is not known.
  for (size_t index = head; index < lastBatches.size() - tail; ++index)
    MarkBatch(lastQuads, lastBatches[index], batches.size() - tail);
  for (size_t index = head; index < batches.size() - tail; ++index)
    MarkLayer(index, [&] { MarkBatch(quads, batches[index], index + 1); });
}

// Runs `mark` for a layer at or above markedFrom, and notes the lowest layer whose changes add up
// to half the window or more. Old and new boxes both count, so a changed quad that fills a quarter
// of the window is enough. The minimum is needed because MarkAll visits the matched layers at the
// top before the new ones below them.
template <class Marking>
void FrameDamage::MarkLayer(size_t index, Marking mark) {
  if (index < markedFrom) return;
  const int64_t before = markedPixels;
  mark();
  if (2 * (markedPixels - before) >= int64_t{size.x} * size.y) sweepingLayer = std::min(sweepingLayer, index);
}

// Occluders in layers below `hiddenFrom` are ignored. Each of the others cuts the pieces still
// left into smaller ones, and the work ends early once nothing shows.
void FrameDamage::Mark(const PixelRect& box, size_t hiddenFrom) {
  // Counted before anything is cut away, so hidden changes weigh in MarkLayer's test as well.
  markedPixels += AreaOf(box.Intersect({0, 0, size.x, size.y}));
  left.assign(1, box);
  for (const Occluder& occluder : hiders) {
    if (occluder.layer < hiddenFrom) continue;
    next.clear();
    for (const PixelRect& part : left) CutAway(part, occluder.box, next);
    std::swap(left, next);
    if (left.empty()) return;
  }
  for (const PixelRect& part : left) MarkTiles(part);
}

// Each tile keeps one box around the pixels marked in it, relative to its own corner. A box from x
// 20 to 30 falls in column 1 and is stored there as 4 to 14; a later mark in the same tile widens
// it.
void FrameDamage::MarkTiles(const PixelRect& box) {
  const PixelRect seen = box.Intersect({0, 0, size.x, size.y});
  if (seen.IsEmpty()) return;
  // Subtracting 1 keeps a box that ends exactly at 32 out of the tile that begins there.
  for (int row = seen.y / kTile; row <= (seen.y + seen.h - 1) / kTile; ++row) {
    for (int column = seen.x / kTile; column <= (seen.x + seen.w - 1) / kTile; ++column) {
      const PixelRect inside = seen.Intersect({column * kTile, row * kTile, kTile, kTile});
      Marked& tile = tiles[static_cast<size_t>(row) * tileCount.x + column];
      const Marked added{static_cast<uint8_t>(inside.x - column * kTile), static_cast<uint8_t>(inside.y - row * kTile),
                         static_cast<uint8_t>(inside.x + inside.w - column * kTile),
                         static_cast<uint8_t>(inside.y + inside.h - row * kTile)};
      tile = tile.Join(added);
    }
  }
}

void FrameDamage::FlagTiles(const PixelRect& box, std::vector<uint8_t>& into) const {
  const PixelRect seen = box.Intersect({0, 0, size.x, size.y});
  if (seen.IsEmpty()) return;
  for (int row = seen.y / kTile; row <= (seen.y + seen.h - 1) / kTile; ++row) {
    for (int column = seen.x / kTile; column <= (seen.x + seen.w - 1) / kTile; ++column)
      into[static_cast<size_t>(row) * tileCount.x + column] = 1;
  }
}

// Splits the damage by whether its tile touches a `seen` rectangle. Seen tiles are drawn now,
// together with whatever they owed from earlier frames; the others carry their damage over in
// putOff until they are seen. It rebuilds `rects`, so any joining must come after it.
void FrameDamage::PutOffUnseen(std::span<const PixelRect> seen) {
  const size_t count = static_cast<size_t>(tileCount.x) * tileCount.y;
  if (isWhole) {
    // Compare leaves the grid untouched on a whole frame, so it is filled here, and older debts
    // are dropped because full tiles include them.
    tiles.assign(count, {0, 0, kTile, kTile});
    putOff.assign(count, {});
  }
  seenTiles.assign(count, 0);
  for (const PixelRect& rect : seen) FlagTiles(rect, seenTiles);
  for (size_t tile = 0; tile < count; ++tile) {
    const Marked due = tiles[tile].Join(putOff[tile]);
    tiles[tile] = seenTiles[tile] ? due : Marked{};
    putOff[tile] = seenTiles[tile] ? Marked{} : due;
  }
  rects.clear();
  GatherRects(rects);
}

// Gives rectangles around everything the batches from `first` upward touch, changed or not. A
// `first` past the end gives none.
void FrameDamage::Cover(size_t first, std::vector<PixelRect>& into) {
  tiles.assign(static_cast<size_t>(tileCount.x) * tileCount.y, {});
  for (const Batch& batch : std::span(batches).subspan(std::min(first, batches.size()))) {
    for (int index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index) MarkTiles(quads[index].box);
  }
  into.clear();
  GatherRects(into);
}

void FrameDamage::MarkBatch(const std::vector<Quad>& from, const Batch& batch, size_t hiddenFrom) {
  for (int index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index)
    Mark(from[index].box, hiddenFrom);
}

// Marks both boxes of each quad that differs: the old one to uncover what lay behind it, the new
// one to draw it.
void FrameDamage::MarkChanges(const Batch& before, const Batch& now, size_t hiddenFrom) {
  const auto old = [&](int index) -> const Quad& { return lastQuads[before.firstQuad + index]; };
  const auto current = [&](int index) -> const Quad& { return quads[now.firstQuad + index]; };
  if (before.quadCount == now.quadCount) {
    for (int index = 0; index < now.quadCount; ++index) {
      if (old(index) == current(index)) continue;
      Mark(old(index).box, hiddenFrom);
      Mark(current(index).box, hiddenFrom);
    }
    return;
  }
  // A particle born or gone: what lies between the quads that match at either end has changed.
  const int common = std::min(before.quadCount, now.quadCount);
  // From quads A, B, C, D to A, C, D, the head is 1 and the tail 2, so only the old B is marked.
  int head = 0, tail = 0;
  while (head < common && old(head) == current(head)) ++head;
  while (tail < common - head && old(before.quadCount - 1 - tail) == current(now.quadCount - 1 - tail)) ++tail;
  for (int index = head; index < before.quadCount - tail; ++index) Mark(old(index).box, hiddenFrom);
  for (int index = head; index < now.quadCount - tail; ++index) Mark(current(index).box, hiddenFrom);
}

// Each run of marked tiles along a row becomes a rectangle, which grows downward while the rows below repeat it, and
// is then drawn only over what its tiles marked.
void FrameDamage::GatherRects(std::vector<PixelRect>& into) {
  // Entries of `runs` and `into` correspond by index, so `into` must be empty on entry. `runs`
  // holds whole-tile extents, which decide whether rows line up, while `into` holds the tighter
  // boxes to be drawn.
  runs.clear();
  for (int row = 0; row < tileCount.y; ++row) {
    const Marked* line = &tiles[static_cast<size_t>(row) * tileCount.x];
    for (int column = 0; column < tileCount.x;) {
      if (line[column].IsEmpty()) {
        ++column;
        continue;
      }
      PixelRect marked;
      const int start = column;
      for (; column < tileCount.x && !line[column].IsEmpty(); ++column) {
        const Marked& tile = line[column];
        marked = marked.Union(
            {column * kTile + tile.left, row * kTile + tile.top, tile.right - tile.left, tile.bottom - tile.top});
      }
      const PixelRect run{start * kTile, row * kTile, (column - start) * kTile, kTile};
      // A run continues one above only if it starts at the same column, is equally wide and
      // touches its bottom edge. Columns 2 to 4 marked in rows 0 and 1 make one run of 48 by 32.
      const auto above = std::ranges::find_if(
          runs, [&](const PixelRect& rect) { return rect.x == run.x && rect.w == run.w && rect.y + rect.h == run.y; });
      if (above != runs.end()) {
        above->h += kTile;
        PixelRect& rect = into[above - runs.begin()];
        rect = rect.Union(marked);
      } else {
        runs.push_back(run);
        into.push_back(marked);
      }
    }
  }
  // Every rectangle costs a pass over the list, so scattered damage is drawn as the one box around it. A window with
  // an opaque popup at rest over a changing glow keeps a hole of some forty rectangles.
  if (into.size() > kMostRects) {
    PixelRect around;
    for (const PixelRect& rect : into) around = around.Union(rect);
    into = {around};
  }
  // Full tiles in the last row or column may reach past the window.
  for (PixelRect& rect : into) rect = rect.Intersect({0, 0, size.x, size.y});
}

// Swallows every rectangle that overlaps the one at `into`, leaving it clear of all others. Each
// union may reach rectangles already passed over, so the scan starts again from 0.
void FrameDamage::Absorb(size_t into) {
  for (size_t other = 0; other < rects.size();) {
    if (other == into || rects[other].Intersect(rects[into]).IsEmpty()) {
      ++other;
      continue;
    }
    rects[into] = rects[into].Union(rects[other]);
    rects.erase(rects.begin() + static_cast<ptrdiff_t>(other));
    // Erasing an earlier entry shifts the grown one down by one.
    if (other < into) --into;
    other = 0;
  }
}

// Joins pairs whose common box adds at most `spare` pixels. Two 10 by 10 boxes with a gap of 2
// between them make 22 by 10, which adds 20.
void FrameDamage::JoinNear(int64_t spare) {
  for (size_t first = 0; first < rects.size(); ++first) {
    for (size_t second = first + 1; second < rects.size(); ++second) {
      const PixelRect joined = rects[first].Union(rects[second]);
      if (AreaOf(joined) - AreaOf(rects[first]) - AreaOf(rects[second]) > spare) continue;
      rects[first] = joined;
      rects.erase(rects.begin() + static_cast<ptrdiff_t>(second));
      Absorb(first);
      // The grown box may now join those passed over before it.
      first = SIZE_MAX;
      // The loop's increment wraps SIZE_MAX round to 0, so the scan begins anew; it ends because
      // every join removes a rectangle.
      break;
    }
  }
}

size_t FrameDamage::CallsFor(const PixelRect& rect) const {
  // Starts at one, so a rectangle costs a call even where no batch reaches it.
  size_t calls = 1;
  for (const Batch& batch : batches) {
    if (batch.bounds.Intersect(rect).IsEmpty()) continue;
    // A batch none of whose quads reach the rectangle is not handed over.
    const auto first = quads.begin() + batch.firstQuad;
    calls += std::any_of(first, first + batch.quadCount,
                         [&](const Quad& quad) { return !quad.box.Intersect(rect).IsEmpty(); });
  }
  return calls;
}

// Joins rectangles until their calls together fit the budget or only one is left.
void FrameDamage::JoinWithinCalls(size_t budget) {
  // A single rectangle over the whole window may already need this many, so a smaller budget is
  // raised to it.
  const size_t most = std::max(budget, CallsFor({0, 0, size.x, size.y}));
  for (;;) {
    size_t calls = 0;
    for (const PixelRect& rect : rects) calls += CallsFor(rect);
    if (calls <= most || rects.size() < 2) return;
    // The pair whose box adds the fewest pixels beyond them.
    size_t first = 0, second = 1;
    int64_t least = INT64_MAX;
    for (size_t one = 0; one < rects.size(); ++one) {
      for (size_t other = one + 1; other < rects.size(); ++other) {
        const int64_t added = AreaOf(rects[one].Union(rects[other])) - AreaOf(rects[one]) - AreaOf(rects[other]);
        // The strict test keeps the earliest pair when several add equally little.
        if (added < least) std::tie(least, first, second) = std::tuple(added, one, other);
      }
    }
    rects[first] = rects[first].Union(rects[second]);
    rects.erase(rects.begin() + static_cast<ptrdiff_t>(second));
    // The new box may overlap others, whose shared pixels would otherwise be drawn twice.
    Absorb(first);
  }
}

// Adds up the pixels drawn for `parts` by the batches before `end`, counting a pixel once for each
// quad box over it. Boxes stand in for the quads, so a rotated one counts for more than it fills.
int64_t FrameDamage::DrawnPixels(std::span<const Part> parts, size_t base, size_t end) const {
  int64_t drawn = 0;
  end = std::min(end, batches.size());
  for (const Part& part : parts) {
    // A part that starts at `base` and is not covered also counts its own whole area once.
    if (part.first == base && !part.isCovered) drawn += AreaOf(part.rect);
    // Both ends are clamped, so a part that starts at or beyond `end` adds no quads.
    for (const Batch& batch : std::span(batches).first(end).subspan(std::min(part.first, end))) {
      if (batch.bounds.Intersect(part.rect).IsEmpty()) continue;
      for (int index = batch.firstQuad; index < batch.firstQuad + batch.quadCount; ++index)
        drawn += AreaOf(quads[index].box.Intersect(part.rect));
    }
  }
  return drawn;
}

}  // namespace plosk
