/*
 * Keeps idle instances on one shelf per template name and reuses them before building more. The
 * ticket on each instance records its pool, its template and the look to restore, so Despawn needs
 * only the node. The ticket's life number tells one outing from the next, and each shelf's peak
 * count decides how many spares ReleaseSpares keeps.
 */
#include "engine/scene/pool.hpp"

#include "engine/routines/waits.hpp"
#include "engine/scene/world.hpp"

namespace plosk {

Pool::Pool(std::string name) : name(std::move(name)) {
  auto& pools = World::Current().pools;
  // Entries of destroyed pools are cleared out only here, so Find has to skip empty ones.
  std::erase(pools, nullptr);
  pools.emplace_back(this);
}

Pool* Pool::Find(std::string_view name) {
  for (Pool* pool : World::Current().pools) {
    if (pool && pool->name == name) return pool;
  }
  return nullptr;
}

void Pool::IssueTicket(Node& instance, std::string templateName) {
  // Scale, rotation and tint are recorded as they are now, and each later Spawn of this instance
  // goes back to them or starts from them.
  instance.ticket = std::make_unique<Node::PoolTicket>(Node::PoolTicket{.pool = this,
                                                                        .templateName = std::move(templateName),
                                                                        .scale = instance.Scale(),
                                                                        .rotation = instance.Rotation(),
                                                                        .tint = instance.tint});
  std::erase(instances, nullptr);
  instances.emplace_back(instance);
}

Pool::Shelf& Pool::ShelfFor(std::string_view templateName) {
  const auto found = shelves.find(templateName);
  // The map keeps references valid as it grows, so Spawn may hold its shelf while a builder adds
  // others.
  return found != shelves.end() ? found->second : shelves[std::string(templateName)];
}

Node* Pool::Shelf::TakeSpare() {
  while (!spares.empty()) {
    Node* spare = spares.back();
    spares.pop_back();
    // A spare may have been destroyed while shelved; its Ref then reads null and is dropped.
    if (spare) return spare;
  }
  return nullptr;
}

void Pool::Shelf::CountOut(int change) {
  out += change;
  mostOut = std::max(mostOut, out);
}

Node& Pool::Spawn(std::string_view templateName, Vec2 position) {
  Shelf& shelf = ShelfFor(templateName);
  Node* instance = shelf.TakeSpare();
  if (!instance) {
    const Builder* builder = Templates::Current().Find(templateName);
    if (!builder) throw std::logic_error(fmt::format("there is no template named {}", templateName));
    // Switched off before the builder runs, so a fresh instance reaches the steps below as
    // inactive as a spare does.
    instance =
        &node.BuildChild(std::string(templateName), [builder](Node& fresh) { (*builder)(fresh.SetActive(false)); });
    IssueTicket(*instance, std::string(templateName));
  }
  Node::PoolTicket& ticket = *instance->ticket;
  ticket.spawned = true;
  shelf.CountOut(1);
  instance->tint = ticket.tint;
  instance->SetParent(node, Keep::Local);
  // SetParent does nothing for an instance already under this node, so the order among siblings is
  // set separately.
  instance->BringToFront();
  // Activation comes last, so that components wake with the final transform in place.
  instance->SetScale(ticket.scale).SetRotation(ticket.rotation).SetPosition(position).SetActive(true);
  instance->Broadcast("OnSpawned", &Component::OnSpawned);
  return *instance;
}

Node& Pool::SpawnFor(float seconds, std::string_view templateName, Vec2 position) {
  Node& instance = Spawn(templateName, position);
  DespawnAfter(instance, seconds);
  return instance;
}

void Pool::Adopt(Node& instance, std::string templateName) {
  if (instance.ticket) return;
  ShelfFor(templateName).CountOut(1);
  IssueTicket(instance, std::move(templateName));
  instance.ticket->spawned = true;
}

bool Pool::IsSpawned(const Node& instance) { return !instance.leaving && instance.ticket && instance.ticket->spawned; }

void Pool::Unwind(Node& below) {
  below.KillTweens();
  // A spawned child goes back to its own pool and unwinds its own subtree there.
  for (Node* child : below.Children()) IsSpawned(*child) ? Despawn(*child) : Unwind(*child);
}

void Pool::Despawn(Node& instance) {
  if (!IsSpawned(instance)) return;
  Node::PoolTicket& ticket = *instance.ticket;
  // Cleared before any hook runs, so that a nested Despawn of the same instance returns at once.
  ticket.spawned = false;
  ++ticket.life;
  Unwind(instance);
  instance.Broadcast("OnDespawned", &Component::OnDespawned);
  // The pool is gone, so there is no shelf to return to.
  if (!ticket.pool) return instance.Destroy();
  instance.SetActive(false).SetParent(ticket.pool->node);
  Shelf& shelf = ticket.pool->ShelfFor(ticket.templateName);
  shelf.spares.emplace_back(instance);
  shelf.CountOut(-1);
}

void Pool::DespawnAfter(Node& instance, float seconds) {
  if (IsSpawned(instance)) LastingRoutines().Start(DespawnLater(instance, instance.ticket->life, seconds));
}

Routine Pool::DespawnLater(Ref<Node> instance, int life, float seconds) {
  co_await Seconds(seconds);
  // Scheduled in life 3, the wait finds 4 once the instance has gone back, even if it is out
  // again, and leaves it alone.
  if (instance && instance->ticket->life == life) Despawn(*instance);
}

void Pool::DespawnAll() {
  // Runs over a copy, since hooks may spawn and so change `instances`.
  for (const auto snapshot = instances; Node * instance : snapshot) {
    if (instance) Despawn(*instance);
  }
}

void Pool::ReleaseSpares() {
  // Counted afresh, because instances destroyed while out never counted themselves back in.
  for (auto& [templateName, shelf] : shelves) shelf.out = 0;
  std::erase(instances, nullptr);
  for (const Node* instance : instances) {
    if (IsSpawned(*instance)) ++ShelfFor(instance->ticket->templateName).out;
  }
  for (auto& [templateName, shelf] : shelves) {
    std::erase(shelf.spares, nullptr);
    // With a peak of 12 and 4 still out, 8 spares stay. The peak then restarts from the 4.
    const auto keep = static_cast<size_t>(std::max(shelf.mostOut - shelf.out, 0));
    while (shelf.spares.size() > keep) {
      shelf.spares.back()->Destroy();
      shelf.spares.pop_back();
    }
    shelf.mostOut = shelf.out;
  }
}

}  // namespace plosk
