#pragma once

#include "engine/scene.hpp"
#include "engine/ui/scroll_view.hpp"

namespace plosk {

// Puts the scroll view on its node back to the top once its rows have been laid out.
class ScrollRectConstraint : public Component {
 public:
  void OnStart() override {
    After(0, [this] { node.Require<ScrollView>().ScrollTo(0); });
  }
};

}  // namespace plosk
