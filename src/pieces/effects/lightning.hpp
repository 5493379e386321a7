#pragma once

#include <vector>

#include "engine/drawing/line.hpp"

namespace plosk {

// A flickering bolt between two objects. It follows them, and fades away when either is gone.
class Lightning : public Component {
 public:
  Lightning();

  static Lightning& CreateLightning(int bend, Node& start, Node& end, Color color);
  void Remove();

  void OnUpdate() override;

 private:
  Ref<Node> start, end;
  Ref<Line> glow, core;
  std::vector<Vec2> bendPoint;
  double nextJitter = 0;
  bool destroing = false;
};

}  // namespace plosk
