/*
 * Walks the node tree from its root, handing each node a copy of the state gathered above it, and
 * sorts the nodes it keeps from back to front. Drawing goes through that list forwards, after
 * preparing the graphics that need it; hit testing goes through it backwards, so the front-most
 * target wins. Both refill the same list, so a hit test replaces the entries of the last draw.
 */
#include "engine/drawing/scene_walk.hpp"

#include <algorithm>
#include <tuple>

#include "engine/core/worker_pool.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/input/pointer_target.hpp"

namespace plosk {
namespace {

bool IsShown(const SceneWalk::Entry& entry, const Graphic& graphic) {
  return !entry.pen.clip.IsEmpty() && graphic.IsActiveAndEnabled() && (entry.pen.tint * graphic.color).a > 0;
}

}  // namespace

const std::vector<SceneWalk::Entry>& SceneWalk::Collect() { return Collect(Wanted::ShownOrTouched); }

const std::vector<SceneWalk::Entry>& SceneWalk::Collect(Wanted kept) {
  wanted = kept;
  entries.clear();
  Visit(Node::Root(), {});
  // The sort is not stable by itself, so the tree order settles ties: a later sibling or a child
  // lies in front.
  std::ranges::sort(entries, {}, [](const Entry& e) {
    return std::tuple(e.camera->depth, e.sorting.layer + e.layerLift, e.sorting.order, e.treeOrder);
  });
  return entries;
}

void SceneWalk::Visit(Node& node, Entry entry) {
  if (!node.active) return;
  entry.node = &node;
  // A camera starts sorting, lift, view and clip afresh for its subtree, while tint and
  // touchability still come from above.
  if (const Camera* camera = node.camera) {
    if (!camera->IsEnabled()) return;
    entry.camera = camera;
    entry.sorting = {};
    entry.layerLift = 0;
    entry.pen.view = camera->View();
    entry.pen.clip = Rect::Around({0, 0}, Screen().VisibleSize());
  }
  entry.sorting = node.sorting.value_or(entry.sorting);
  entry.touchable = entry.touchable && node.touchable;
  // Lifts add up even where a node sets its own sorting: layer 10 under lifts of 2 and 3 sorts as
  // 15.
  entry.layerLift += node.layerLift;
  entry.pen.tint = entry.pen.tint * node.tint;
  if (node.swell != 1) {
    // Scales about the node's own position, which stays put: at swell 1.5, x = 100 gives 150 - 50
    // = 100.
    entry.pen.view = entry.pen.view * Affine::From(node.Position() * (1 - node.swell), 0, Vec2(node.swell));
  }
  // ScreenRect is already cut by the inherited clip, so nested clips can only shrink.
  if (node.clipsChildren) entry.pen.clip = entry.ScreenRect();

  if (node.pointerTarget || (wanted == Wanted::ShownOrTouched && !node.graphics.empty())) {
    entry.treeOrder = static_cast<int>(entries.size());
    entry.pen.transform = entry.pen.view * node.WorldTransform();
    entries.push_back(entry);
  }
  for (const auto& child : node.children) Visit(*child, entry);
}

// A new screen may bring dozens of texts to paint, which would hold up its first frame if painted one by one.
void SceneWalk::PrepareGraphics() {
  due.clear();
  for (const Entry& entry : entries) {
    for (Graphic* graphic : entry.node->graphics) {
      if (IsShown(entry, *graphic) && graphic->NeedsPreparing()) due.push_back(graphic);
    }
  }
  WorkerPool::Shared().ForEach(due.size(), [this](size_t i) { due[i]->Prepare(); });
}

void SceneWalk::Draw(DrawList& list) {
  list.Clear();
  Collect();
  PrepareGraphics();
  for (const Entry& entry : entries) {
    for (Graphic* graphic : entry.node->graphics) {
      if (!IsShown(entry, *graphic)) continue;
      list.pen = entry.pen;
      list.pen.tint = entry.pen.tint * graphic->color;
      list.pen.blend = graphic->blend;
      graphic->Draw(list);
    }
  }
  list.Merge();
}

// A drag may send several moves in one frame, and each would sort every picture on the screen; the targets alone are
// few, and keep the order they have among all the rest.
SceneWalk::Hit SceneWalk::HitTest(Vec2 point) {
  Collect(Wanted::Touched);
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    PointerTarget* target = entry->node->pointerTarget;
    if (target && entry->touchable && target->IsActiveAndEnabled() && entry->pen.clip.Contains(point) &&
        target->Covers(entry->camera->ScreenToWorld(point))) {
      return {target, entry->camera->ignoresInputLock};
    }
  }
  return {};
}

}  // namespace plosk
