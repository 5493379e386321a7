/*
 * Collects quads as pairs of triangles and starts a new batch whenever texture, blend or clip
 * changes. Quad reads the pen as it stands, so the pen must be set before drawing. Merge works on
 * the finished list: it measures quads and batches, sorts the batches into groups that may be
 * drawn together, and copies the vertices out group by group. It counts on six vertices to a quad
 * and on batches made of whole quads.
 */
#include "engine/drawing/draw_list.hpp"

#include <span>

namespace plosk {
namespace {

// Clamped before scaling, so that a tint pushing a channel to 1.5 gives 255 instead of wrapping
// round.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); }

// How far back a batch looks for one to join: texts and pieces alternate within a few batches, and the search is
// quadratic.
constexpr size_t kMergeReach = 24;
// Beyond its corners, a quad's pixels may reach a little on the window's pixel grid.
constexpr float kMargin = 2;

// The comparisons are strict, so boxes that merely share an edge do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Around(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

}  // namespace

void DrawList::Clear() {
  vertices.clear();
  batches.clear();
}

void DrawList::Quad(Texture& texture, const std::array<Vec2, 4>& corners, Rect uv, Color color) {
  const Batch* last = batches.empty() ? nullptr : &batches.back();
  // Only the last batch is considered here, which keeps the drawing order exactly as called.
  if (!last || last->texture != &texture || last->blend != pen.blend || last->clip != pen.clip) {
    batches.push_back({&texture, pen.blend, pen.clip, static_cast<int>(vertices.size()), 0});
  }
  const Color tinted = color * pen.tint;
  const std::array bytes{ToByte(tinted.r), ToByte(tinted.g), ToByte(tinted.b), ToByte(tinted.a)};
  const std::array<Vec2, 4> uvs{{{uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}, uv.min}};
  // Vertices 0, 1, 2 and 5 are the four distinct corners, and 0 and 2 lie opposite each other.
  // FrameDamage reads quads by these positions, so the order cannot change here alone.
  for (const int corner : {0, 1, 2, 0, 2, 3})
    vertices.push_back({pen.transform.Apply(corners[corner]), bytes, uvs[corner]});
  batches.back().vertexCount += 6;
}

// Goes from coarse to fine: the group's bounds, then each member batch's, then single quads, so
// that most of the pairwise work is skipped when things lie apart.
bool DrawList::Overlaps(size_t batch, size_t group, size_t upTo) const {
  if (!Overlap(groups[group].bounds, batchBounds[batch])) return false;
  const auto quads = [this](size_t index) {
    return std::span(quadBoxes).subspan(batches[index].firstVertex / 6, batches[index].vertexCount / 6);
  };
  for (size_t index = groups[group].first; index < upTo; ++index) {
    if (groupOf[index] != static_cast<int>(group) || !Overlap(batchBounds[index], batchBounds[batch])) continue;
    for (const Rect& mine : quads(batch)) {
      if (!Overlap(mine, batchBounds[index])) continue;
      for (const Rect& theirs : quads(index)) {
        if (Overlap(mine, theirs)) return true;
      }
    }
  }
  return false;
}

void DrawList::Merge() {
  quadBoxes.clear();
  for (size_t first = 0; first + 6 <= vertices.size(); first += 6) {
    Rect box{vertices[first].position, vertices[first].position};
    for (size_t vertex = first + 1; vertex < first + 6; ++vertex)
      box = Around(box, {vertices[vertex].position, vertices[vertex].position});
    quadBoxes.push_back({box.min - kMargin, box.max + kMargin});
  }
  batchBounds.clear();
  for (const Batch& batch : batches) {
    // Safe to index, as Quad never leaves a batch without vertices.
    Rect bounds = quadBoxes[batch.firstVertex / 6];
    for (const Rect& box : std::span(quadBoxes).subspan(batch.firstVertex / 6, batch.vertexCount / 6))
      bounds = Around(bounds, box);
    batchBounds.push_back(bounds);
  }
  groups.clear();
  groupOf.assign(batches.size(), -1);
  for (size_t index = 0; index < batches.size(); ++index) {
    const Batch& batch = batches[index];
    int joined = -1;
    // Walks back from the newest group. Joining a group moves the batch beneath all newer ones, so
    // each of those must first be found clear of it. For batches A, B and another like A, the
    // third joins the first only if it does not overlap B; otherwise the search stops and it opens
    // its own group.
    for (size_t back = 0; back < std::min(groups.size(), kMergeReach); ++back) {
      const size_t group = groups.size() - 1 - back;
      const Batch& other = batches[groups[group].first];
      if (other.texture == batch.texture && other.blend == batch.blend && other.clip == batch.clip) {
        joined = static_cast<int>(group);
        break;
      }
      if (Overlaps(index, group, index)) break;
    }
    if (joined < 0) {
      joined = static_cast<int>(groups.size());
      groups.push_back({index, batchBounds[index]});
    } else {
      groups[joined].bounds = Around(groups[joined].bounds, batchBounds[index]);
    }
    groupOf[index] = joined;
  }
  // Nothing joined, so the lists are already right and the copying is spared.
  if (groups.size() == batches.size()) return;

  merged.clear();
  mergedBatches.clear();
  for (size_t group = 0; group < groups.size(); ++group) {
    Batch joined = batches[groups[group].first];
    joined.firstVertex = static_cast<int>(merged.size());
    joined.vertexCount = 0;
    // Members are copied in their original order, so overlapping quads within a group still stack
    // as they were drawn.
    for (size_t index = groups[group].first; index < batches.size(); ++index) {
      if (groupOf[index] != static_cast<int>(group)) continue;
      const Batch& part = batches[index];
      merged.insert(merged.end(), vertices.begin() + part.firstVertex,
                    vertices.begin() + part.firstVertex + part.vertexCount);
      joined.vertexCount += part.vertexCount;
    }
    mergedBatches.push_back(joined);
  }
  // Swapping rather than copying keeps both buffers' storage for the next frame.
  std::swap(vertices, merged);
  std::swap(batches, mergedBatches);
}

void DrawList::Box(Texture& texture, Rect box, Rect uv, Color color) {
  if (!box.IsEmpty()) Quad(texture, {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}, uv, color);
}

}  // namespace plosk
