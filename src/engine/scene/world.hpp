#pragma once

#include <memory>
#include <vector>

#include "engine/routines/scheduler.hpp"
#include "engine/scene/game_time.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/templates.hpp"

namespace plosk {

// Owns the scene tree and takes it through the phases of a frame. Game code needs only Node and Component.
class World {
 public:
  World();
  ~World();
  static World& Current();

  Node& Root() { return *root; }

  // The phases, in the order of a frame.
  void AdvanceTime(float seconds);
  void Update();
  void EndFrame();

  // Destroys every scene while the services that their hooks use still exist.
  void Clear();
  void Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook);

  void Enrol(Component& component, bool updates, bool lateUpdates);
  // The component has begun or stopped taking its hooks.
  void NoteLive(const Component& component);
  void QueueStart(Component& component) { starting.emplace_back(component); }
  void NoteDestroyedComponent() { rollsNeedPruning = true; }
  void FreeAtEndOfFrame(std::unique_ptr<Node> node) { graveyard.push_back(std::move(node)); }

  GameTime time;
  Templates templates;
  std::vector<Ref<Pool>> pools;
  Scheduler scheduler;
  TweenPlayer tweens;
  RoutineGroup secondScheduler;
  RoutineGroup lastingRoutines;

 private:
  // Whether a component is due its hooks is kept beside it in the roll, so that a frame passes over the pools' spares
  // without reaching into each of them.
  struct Enrolled {
    Component* component;
    bool isLive;
  };
  using Roll = std::vector<Enrolled>;

  void RunStarts();
  void RunHook(const Roll& roll, void (Component::*hook)(), std::string_view hookName);
  static void Prune(Roll& roll, int Component::* index);

  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> starting;
  Roll updating;
  Roll lateUpdating;
  bool rollsNeedPruning = false;
  std::vector<std::unique_ptr<Node>> graveyard;
};

}  // namespace plosk
