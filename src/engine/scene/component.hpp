#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/routines/routine.hpp"
#include "engine/scene/ref.hpp"
#include "engine/scene/signal.hpp"

namespace plosk {

class Node;

// One piece of a node's look or behaviour. Made with Node::Add, told of its life through the hooks below, and
// destroyed with its node. An exception that leaves a hook is logged as a fault and ends only that call.
class Component : public Object {
 public:
  Component();

  Node& node;

  // A disabled component is not updated or drawn; its routines go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled; }
  bool IsActiveAndEnabled() const { return running; }

  // A component with nothing to do each frame for a while may leave its per-frame hooks out until it has. They are
  // called only while it is also enabled and started.
  void WantFrameHooks(bool wanted);
  bool WantsFrameHooks() const { return wantsFrameHooks; }
  // Leaves the per-frame hooks out until this node or any above it is next moved, turned, scaled or given another
  // parent, or WantFrameHooks(true). One component of a node may wait so at a time.
  void SleepUntilMoved();

  // Takes this component off its node, which lives on.
  void DestroyComponent();

  // Runs a routine at once up to its first wait. It ends when this component is destroyed or its node is deactivated
  // or despawned, and does not begin if that is already so.
  RoutineHandle Start(Routine routine);
  void StopRoutines() { routines.StopAll(); }
  // Calls `action` after so many game seconds, on the same terms as a routine.
  RoutineHandle After(float seconds, Action action);

  // Once, when the node first becomes active. The whole template is built by then.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Once, before the first update but after whoever made the node has finished its own call.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisabled() {}
  // References to this node and those below it still work here.
  virtual void OnDestroyed() {}
  virtual void OnSpawned() {}
  virtual void OnDespawned() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Node;
  friend class World;

  // Fires the hooks that a change of the node's or the component's own switch calls for.
  void Refresh();
  void SayFarewell();

  static inline Node* nodeUnderConstruction = nullptr;

  RoutineGroup routines;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool leaving = false;
  bool wantsFrameHooks = true;
  // Its places in the world's rolls of updates and late updates, or -1.
  int updatingIndex = -1;
  int lateUpdatingIndex = -1;
};

// Whether a class of component is a class sought, for the pairs last asked about. One table serves every class sought:
// each thread has a copy of every thread-local table from its start, so a table for each would cost every thread
// memory that only the main thread uses.
struct KnownCast {
  const std::type_info* type = nullptr;
  const std::type_info* sought = nullptr;
  bool isSought = false;
};
inline thread_local std::array<KnownCast, 256> knownCasts;

// The component as a T, or null: what dynamic_cast gives. A cast that fails walks the bases of the component's class,
// comparing their names, and the searches of the tree ask it of thousands of components a frame, so a cast is made
// only where it succeeds.
template <class T>
T* ComponentAs(Component* component) {
  if (!component) return nullptr;
  const std::type_info& type = typeid(*component);
  const std::type_info& sought = typeid(T);
  const uintptr_t key = (reinterpret_cast<uintptr_t>(&type) >> 4) ^ (reinterpret_cast<uintptr_t>(&sought) >> 3);
  KnownCast& known = knownCasts[key % knownCasts.size()];
  if (known.type != &type || known.sought != &sought) known = {&type, &sought, dynamic_cast<T*>(component) != nullptr};
  return known.isSought ? dynamic_cast<T*>(component) : nullptr;
}

}  // namespace plosk
