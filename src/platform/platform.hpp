#pragma once

#include "engine/scene.hpp"

namespace plosk {

// The device the game runs on. Each outside service is a component of its node that implements a small interface; a
// real binding would be one more such class.
class Platform : public Component {
 public:
  Platform() { current = this; }
  static Node& Device() { return current->node; }

  template <class Service>
  static Service& Get() {
    return Device().Require<Service>();
  }

  // Null where no device has been set up.
  template <class Service>
  static Service* Find() {
    return current ? current->node.Get<Service>() : nullptr;
  }

 private:
  static inline Ref<Platform> current;
};

}  // namespace plosk
