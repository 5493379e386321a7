#pragma once

#include <array>
#include <vector>

#include "engine/clips/animator.hpp"
#include "engine/text/text.hpp"

// Components to drop into a scene while working on it. The game uses none of them.
namespace plosk {

// Keys 1 to 5: click, hint on, bounce, hint off, idle.
class TestAnimator : public Component {
 public:
  std::vector<Ref<Animator>> testAnimators;
  void OnUpdate() override;
};

// Keys 1 and 2 switch a label between two font families.
class TestPerformance : public Component {
 public:
  Ref<Text> testLabel;
  std::array<std::string, 2> test;
  void OnUpdate() override;
};

class CheckPoolData : public Component {
 public:
  void OnStart() override;
};

}  // namespace plosk
