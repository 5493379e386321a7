#pragma once

#include "engine/drawing/draw_list.hpp"
#include "engine/scene/node.hpp"

namespace plosk {

// A component that is drawn while it is enabled. Graphics never catch a tap; that takes a PointerTarget.
class Graphic : public Component {
 public:
  // Multiplies this graphic alone; the node's tint reaches its children too.
  Color color;
  Blend blend = Blend::Normal;

  virtual void Draw(DrawList& list) = 0;

  // Slow work before drawing, such as painting a text, that the frame shares out among threads: Prepare may change
  // nothing but the graphic itself, and read only what NeedsPreparing, on the main thread, has brought up to date.
  virtual bool NeedsPreparing() const { return false; }
  virtual void Prepare() {}
};

}  // namespace plosk
