/*
 * Refresh weighs the node's activity, `enabled` and `leaving` against `running` and fires the
 * hooks that the difference calls for. SetEnabled and SayFarewell set their flag first and then go
 * through it. Routines start only while the node is active and the component is not leaving.
 */
#include "engine/scene/component.hpp"

#include "engine/routines/waits.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/world.hpp"

namespace plosk {
namespace {

Node& RequireNode(Node* node) {
  if (!node) throw std::logic_error("a component must be made with Node::Add");
  return *node;
}

Routine CallAfter(float seconds, Action action) {
  // Even with 0 seconds the action waits for a later frame; stopping the routine before then drops
  // it uncalled.
  co_await Seconds(seconds);
  action();
}

}  // namespace

Component::Component() : node(RequireNode(std::exchange(nodeUnderConstruction, nullptr))) {}

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Refresh() {
  const auto isLive = [this] { return node.IsActiveInHierarchy() && !leaving; };
  if (!isLive()) routines.StopAll();
  if (isLive() && !std::exchange(created, true)) Guarded("OnCreated", [this] { OnCreated(); });

  // Asked afresh, as OnCreated may have disabled or destroyed this component.
  if (running == (isLive() && enabled)) return;
  // Flipped before the hooks, so that one calling SetEnabled re-enters Refresh with the new state.
  running = !running;
  if (updatingIndex >= 0 || lateUpdatingIndex >= 0) World::Current().NoteLive(*this);
  if (running) {
    if (!started) World::Current().QueueStart(*this);
    Guarded("OnEnabled", [this] { OnEnabled(); });
  } else {
    Guarded("OnDisabled", [this] { OnDisabled(); });
  }
}

void Component::WantFrameHooks(bool wanted) {
  if (std::exchange(wantsFrameHooks, wanted) == wanted) return;
  if (updatingIndex >= 0 || lateUpdatingIndex >= 0) World::Current().NoteLive(*this);
}

void Component::SleepUntilMoved() {
  WantFrameHooks(false);
  // A stale node would go through its next change without a word.
  node.Placed();
  node.sleeper = this;
}

void Component::SayFarewell() {
  if (std::exchange(leaving, true)) return;
  if (node.sleeper == this) node.sleeper = nullptr;
  Refresh();
  // Without OnCreated there is no OnDestroyed, as when the node was never active.
  if (created) Guarded("OnDestroyed", [this] { OnDestroyed(); });
}

void Component::DestroyComponent() {
  SayFarewell();
  EndLife();
  World::Current().NoteDestroyedComponent();
}

RoutineHandle Component::Start(Routine routine) {
  if (leaving || !node.IsActiveInHierarchy()) return {};
  return routines.Start(std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) { return Start(CallAfter(seconds, std::move(action))); }

}  // namespace plosk
