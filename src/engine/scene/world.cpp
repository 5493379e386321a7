#include "engine/scene/world.hpp"

#include "engine/scene/type_name.hpp"

namespace plosk {
namespace {

World* current = nullptr;

// A routine that waits for the starts again and again is left for the next frame after this many rounds.
constexpr int kStartRounds = 8;

// As Guarded, but names the component's class, which is worked out only when something has gone wrong.
void CallHook(Component& component, void (Component::*hook)(), std::string_view hookName) {
  try {
    (component.*hook)();
  } catch (...) {
    LogCurrentException(fmt::format("{}::{}", TypeName(typeid(component)), hookName));
  }
}

}  // namespace

World::World() : root(new Node("Root")) {
  if (current) throw std::logic_error("there can be only one world at a time");
  current = this;
  root->activeInHierarchy = true;
}

World::~World() {
  Clear();
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("the engine is not running");
  return *current;
}

GameTime& Time() { return World::Current().time; }
RoutineGroup& SecondScheduler() { return World::Current().secondScheduler; }
RoutineGroup& LastingRoutines() { return World::Current().lastingRoutines; }

void World::AdvanceTime(float seconds) {
  ++time.frame;
  time.unscaledDelta = std::min(seconds, GameTime::kMaxDelta);
  time.unscaledNow += time.unscaledDelta;
  time.delta = time.freezes.IsHeld() ? 0 : time.unscaledDelta * time.scale;
  time.now += time.delta;
}

void World::Update() {
  RunStarts();
  RunHook(updating, &Component::OnUpdate, "OnUpdate");
  scheduler.Resume(Wait::Phase::Update);
  // Whatever was made during this frame starts before it is first drawn. A scene's loader goes on once the scene has
  // started, and the scene may then wait in turn for what it made to start.
  RunStarts();
  for (int round = 0; round < kStartRounds && scheduler.Resume(Wait::Phase::AfterStarts); ++round) RunStarts();
  tweens.Advance();
  RunStarts();
  RunHook(lateUpdating, &Component::OnLateUpdate, "OnLateUpdate");
}

void World::EndFrame() {
  scheduler.Resume(Wait::Phase::EndOfFrame);
  if (std::exchange(rollsNeedPruning, false)) {
    Prune(updating, &Component::updatingIndex);
    Prune(lateUpdating, &Component::lateUpdatingIndex);
  }
  std::erase_if(graveyard, [](const auto& node) { return node->pins == 0; });
}

void World::Clear() {
  // A farewell hook may ask for a manager that is already gone, and so make a new one.
  do {
    scheduler.StopAll();
    while (root->ChildCount() > 0) root->Child(root->ChildCount() - 1).Destroy();
    scheduler.StopAll();
  } while (root->ChildCount() > 0);
  tweens = {};
  EndFrame();
}

void World::Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook) {
  root->Broadcast(hookName, [&](Component& component) {
    if (component.node.IsActiveInHierarchy()) hook(component);
  });
}

void World::Enrol(Component& component, bool updates, bool lateUpdates) {
  const bool isLive = component.running && component.started;
  if (updates) {
    component.updatingIndex = static_cast<int>(updating.size());
    updating.push_back({&component, isLive});
  }
  if (lateUpdates) {
    component.lateUpdatingIndex = static_cast<int>(lateUpdating.size());
    lateUpdating.push_back({&component, isLive});
  }
}

void World::NoteLive(const Component& component) {
  const bool isLive = component.running && component.started;
  if (component.updatingIndex >= 0) updating[component.updatingIndex].isLive = isLive;
  if (component.lateUpdatingIndex >= 0) lateUpdating[component.lateUpdatingIndex].isLive = isLive;
}

void World::Prune(Roll& roll, int Component::* index) {
  size_t kept = 0;
  for (const Enrolled& entry : roll) {
    // A pinned node outlives the frame of its end, and must not reach another component's place.
    entry.component->*index = entry.component->IsDestroyed() ? -1 : static_cast<int>(kept);
    if (!entry.component->IsDestroyed()) roll[kept++] = entry;
  }
  roll.resize(kept);
}

void World::RunStarts() {
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i];
    if (component && component->running && !std::exchange(component->started, true)) {
      NoteLive(*component);
      CallHook(*component, &Component::OnStart, "OnStart");
    }
  }
  starting.clear();
}

void World::RunHook(const Roll& roll, void (Component::*hook)(), std::string_view hookName) {
  for (size_t i = 0, count = roll.size(); i < count; ++i) {
    if (roll[i].isLive) CallHook(*roll[i].component, hook, hookName);
  }
}

}  // namespace plosk
