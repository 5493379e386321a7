#pragma once

#include "engine/scene.hpp"

namespace plosk {

// The layers of rock candy on a cell's floor. It is no blocker: pieces lie on it, and each crush there takes a layer.
class RockCandy : public Component {
 public:
  static constexpr int kMaxLevel = 2;

  int Level() const { return static_cast<int>(layers.size()); }
  // Counts at once; the layers grow or shrink away afterwards.
  void SetLevel(int level);
  // Takes one layer off. True when it was the last, which counts for the goal.
  bool Crush();

 private:
  std::vector<Ref<Node>> layers;
};

}  // namespace plosk
