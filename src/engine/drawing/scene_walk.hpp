#pragma once

#include <vector>

#include "engine/drawing/camera.hpp"
#include "engine/drawing/draw_list.hpp"
#include "engine/drawing/graphic.hpp"

namespace plosk {

// Puts the active nodes in the order they are drawn in, which is also the reverse of the order they are touched in.
class SceneWalk {
 public:
  struct Entry {
    // Where the node's rectangle is on the screen, as far as it is not clipped.
    Rect ScreenRect() const {
      return pen.view.Bounds(node->WorldTransform().Bounds(node->LocalRect())).Intersect(pen.clip);
    }

    Node* node;
    const Camera* camera;
    Sorting sorting;
    int layerLift;
    int treeOrder;
    bool touchable = true;
    DrawList::Pen pen;
  };

  // The nodes that show something or catch taps, back to front. Valid until the next call or change to the tree.
  const std::vector<Entry>& Collect();
  void Draw(DrawList& list);

  struct Hit {
    PointerTarget* target = nullptr;
    bool ignoresInputLock = false;
  };
  // The front-most target under a screen point.
  Hit HitTest(Vec2 point);

 private:
  enum class Wanted { ShownOrTouched, Touched };
  const std::vector<Entry>& Collect(Wanted kept);
  void Visit(Node& node, Entry inherited);
  void PrepareGraphics();

  std::vector<Entry> entries;
  std::vector<Graphic*> due;
  Wanted wanted = Wanted::ShownOrTouched;
};

}  // namespace plosk
