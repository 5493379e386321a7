#pragma once

#include <cstdint>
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
  // The components that take a per-frame hook, in the order they were made. Which of them are due it is kept apart,
  // a bit each, so that a frame skips the pools' spares by the word without reaching into any of them.
  struct Roll {
    std::vector<Component*> components;
    std::vector<uint64_t> due;

    void Add(Component& component, bool isLive);
    bool IsDue(size_t index) const;
    void SetDue(size_t index, bool isDue);
  };

  void RunStarts();
  template <void (Component::*hook)()>
  static void RunHook(const Roll& roll, std::string_view hookName);
  static void Prune(Roll& roll, int Component::* index);

  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> starting;
  Roll updating;
  Roll lateUpdating;
  bool rollsNeedPruning = false;
  std::vector<std::unique_ptr<Node>> graveyard;
};

}  // namespace plosk
