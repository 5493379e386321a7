#include "engine/scene/world.hpp"

#include <bit>

#include "engine/scene/type_name.hpp"

namespace plosk {
namespace {

World* current = nullptr;

// A routine that waits for the starts again and again is left for the next frame after this many rounds.
constexpr int kStartRounds = 8;

// As Guarded, but names the component's class, which is worked out only when something has gone wrong. The hook is
// known where it is called, so this is a plain virtual call.
template <void (Component::*hook)()>
void CallHook(Component& component, std::string_view hookName) {
  try {
    (component.*hook)();
  } catch (...) {
    LogCurrentException(fmt::format("{}::{}", TypeName(typeid(component)), hookName));
  }
}

constexpr size_t kWordBits = 64;

}  // namespace

World::World() : root(new Node("Root")) {
  if (current) throw std::logic_error("there can be only one world at a time");
  current = this;
  time_detail::running = &time;
  root->activeInHierarchy = true;
}

World::~World() {
  Clear();
  current = nullptr;
  time_detail::running = nullptr;
}

World& World::Current() {
  if (!current) time_detail::ThrowNotRunning();
  return *current;
}

void time_detail::ThrowNotRunning() { throw std::logic_error("the engine is not running"); }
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
  RunHook<&Component::OnUpdate>(updating, "OnUpdate");
  scheduler.Resume(Wait::Phase::Update);
  // Whatever was made during this frame starts before it is first drawn. A scene's loader goes on once the scene has
  // started, and the scene may then wait in turn for what it made to start.
  RunStarts();
  for (int round = 0; round < kStartRounds && scheduler.Resume(Wait::Phase::AfterStarts); ++round) RunStarts();
  tweens.Advance();
  RunStarts();
  RunHook<&Component::OnLateUpdate>(lateUpdating, "OnLateUpdate");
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

void World::Roll::Add(Component& component, bool isLive) {
  components.push_back(&component);
  if (components.size() > due.size() * kWordBits) due.push_back(0);
  SetDue(components.size() - 1, isLive);
}

bool World::Roll::IsDue(size_t index) const { return (due[index / kWordBits] >> (index % kWordBits)) & 1; }

void World::Roll::SetDue(size_t index, bool isDue) {
  const uint64_t bit = uint64_t{1} << (index % kWordBits);
  uint64_t& word = due[index / kWordBits];
  word = isDue ? word | bit : word & ~bit;
}

void World::Enrol(Component& component, bool updates, bool lateUpdates) {
  const bool isLive = component.running && component.started && component.wantsFrameHooks;
  if (updates) {
    component.updatingIndex = static_cast<int>(updating.components.size());
    updating.Add(component, isLive);
  }
  if (lateUpdates) {
    component.lateUpdatingIndex = static_cast<int>(lateUpdating.components.size());
    lateUpdating.Add(component, isLive);
  }
}

void World::NoteLive(const Component& component) {
  const bool isLive = component.running && component.started && component.wantsFrameHooks;
  if (component.updatingIndex >= 0) updating.SetDue(component.updatingIndex, isLive);
  if (component.lateUpdatingIndex >= 0) lateUpdating.SetDue(component.lateUpdatingIndex, isLive);
}

void World::Prune(Roll& roll, int Component::* index) {
  size_t kept = 0;
  for (size_t i = 0; i < roll.components.size(); ++i) {
    Component* component = roll.components[i];
    // A pinned node outlives the frame of its end, and must not reach another component's place.
    component->*index = component->IsDestroyed() ? -1 : static_cast<int>(kept);
    if (component->IsDestroyed()) continue;
    const bool isDue = roll.IsDue(i);
    roll.components[kept] = component;
    roll.SetDue(kept++, isDue);
  }
  roll.components.resize(kept);
  roll.due.resize((kept + kWordBits - 1) / kWordBits);
  if (kept % kWordBits != 0) roll.due.back() &= (uint64_t{1} << (kept % kWordBits)) - 1;
}

void World::RunStarts() {
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = starting[i];
    if (component && component->running && !std::exchange(component->started, true)) {
      NoteLive(*component);
      CallHook<&Component::OnStart>(*component, "OnStart");
    }
  }
  starting.clear();
}

// A hook may switch on or off any component after its own, so each word is read again after every call.
template <void (Component::*hook)()>
void World::RunHook(const Roll& roll, std::string_view hookName) {
  const size_t count = roll.components.size();
  for (size_t word = 0; word * kWordBits < count; ++word) {
    for (uint64_t due = roll.due[word]; due != 0;) {
      const int bit = std::countr_zero(due);
      const size_t index = word * kWordBits + bit;
      // Made during this pass.
      if (index >= count) return;
      CallHook<hook>(*roll.components[index], hookName);
      due = roll.due[word] & (~uint64_t{0} << bit << 1);
    }
  }
}

}  // namespace plosk
