#pragma once

#include "engine/scene.hpp"
#include "engine/scene/type_name.hpp"

namespace plosk {

// The base of the managers: a component of which the whole game shares one. The one made last is the instance.
template <class T>
class MonoSingleton : public Component {
 public:
  // Makes one, on a node of its own that no scene change touches, when there is none.
  static T& Instance() {
    if (T* live = Existing()) return *live;
    return Node::Root().AddChild(TypeName(typeid(T))).Add<T>();
  }

  // For callers that must not bring one into being.
  static T* Existing() { return static_cast<T*>(instance.Get()); }

 private:
  // Only T itself derives from MonoSingleton<T>.
  MonoSingleton() { RegisterInstance(); }
  friend T;

  void RegisterInstance() { instance = this; }

  static inline Ref<Component> instance;
};

}  // namespace plosk
