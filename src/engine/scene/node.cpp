/*
 * Grows, rearranges, switches and destroys subtrees of the scene tree. Ownership of a node moves
 * through Detach, which takes it out of its parent's list, and usually Adopt, which appends it to
 * another. Neither touches activity, so a caller that changes parents follows up with
 * RefreshActive. Destruction takes two passes: SayFarewell tells the whole subtree while it still
 * hangs in the tree, then Bury ends each life and hands the memory to the world.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

#include "engine/drawing/camera.hpp"
#include "engine/drawing/graphic.hpp"
#include "engine/input/pointer_target.hpp"
#include "engine/routines/waits.hpp"
#include "engine/scene/type_name.hpp"
#include "engine/scene/world.hpp"

namespace plosk {
namespace {

// Holds a Ref because the node may be destroyed during the wait, in which case nothing is left to
// do.
Routine DestroyLater(Ref<Node> node, float seconds) {
  co_await Seconds(seconds);
  if (node) node->Destroy();
}

}  // namespace

Node& Node::Root() { return World::Current().Root(); }

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children.emplace_back(std::move(child));
  adopted.parent = this;
  return adopted.Invalidate();
}

// Needs a parent. The result owns the node, so dropping it would delete the node at once.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent->children;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent = nullptr;
  return self;
}

// A new node is stale and has no components, so its position and activity can be written directly,
// with nothing to invalidate or tell.
Node& Node::AddChild(std::string childName, Vec2 position) {
  if (IsDestroyed()) throw std::logic_error("added " + childName + " to the destroyed node " + name);
  Node& child = Adopt(std::unique_ptr<Node>(new Node(std::move(childName))));
  child.localPosition = position;
  child.activeInHierarchy = activeInHierarchy;
  return child;
}

Node& Node::BuildChild(std::string childName, const std::function<void(Node&)>& build) {
  Node& child = AddChild(std::move(childName));
  // Nodes that `build` adds below copy this false flag, so the whole group stays off until
  // RefreshActive switches it on in one go.
  child.activeInHierarchy = false;
  try {
    build(child);
  } catch (...) {
    child.Destroy();
    throw;
  }
  child.RefreshActive();
  return child;
}

void Node::SetParent(Node& newParent, Keep keep) {
  if (IsDestroyed() || parent == &newParent) return;
  // IsUnder counts a node as under itself, so this refuses both a cycle and a node as its own
  // parent.
  if (newParent.IsDestroyed() || newParent.IsUnder(*this)) {
    throw std::logic_error("cannot put " + name + " under " + newParent.name);
  }
  if (keep == Keep::Local) {
    newParent.Adopt(Detach());
    return RefreshActive();
  }
  // These must be read while the old parent is still linked.
  const Vec2 worldPosition = Position();
  const Vec2 scaleBefore = parent->WorldScale();
  const Vec2 scaleAfter = newParent.WorldScale();
  const float turn = parent->WorldRotation() - newParent.WorldRotation();
  newParent.Adopt(Detach());
  // Under a parent of scale 2 moving to one of scale 4, a scale of 1 becomes 0.5 and the world
  // scale stays 2. A zero scale cannot be divided by, so the local scale is then kept.
  if (scaleAfter.x != 0 && scaleAfter.y != 0) scale *= scaleBefore / scaleAfter;
  rotation += turn;
  SetPosition(worldPosition);
  RefreshActive();
}

std::vector<Node*> Node::Children() const {
  std::vector<Node*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

Node* Node::Find(std::string_view descendantName) const {
  for (const auto& child : children) {
    if (child->name == descendantName) return child.get();
    if (Node* found = child->Find(descendantName)) return found;
  }
  return nullptr;
}

bool Node::IsUnder(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsUnder(ancestor)); }

int Node::SiblingIndex() const {
  if (!parent) return 0;
  return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                          parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  Node& home = *parent;
  auto self = Detach();
  // The count is taken after Detach. Of four siblings three remain, so BringToFront's 4 is clamped
  // to 3, the end of the list.
  home.children.insert(home.children.begin() + std::clamp(index, 0, home.ChildCount()), std::move(self));
  parent = &home;
}

Node& Node::SetActive(bool value) {
  if (std::exchange(active, value) == value) return *this;
  ShapeChanged();
  RefreshActive();
  return *this;
}

// The whole subtree is switched before the first hook runs, so that a hook finds its children usable. What is to be
// told is gathered on one stack, above whatever an outer switch still has to tell, and the stack keeps its room, so
// that nodes going in and out of a hidden one, as a long list's rows do while it scrolls, allocate nothing.
void Node::RefreshActive() {
  if (!parent || activeInHierarchy == (active && parent->activeInHierarchy)) return;
  thread_local std::vector<Component*> affected;
  // Entries below this index belong to outer calls still running. The loop further down goes by
  // index because a nested call may reallocate the vector.
  const size_t from = affected.size();
  const auto flip = [](const auto& self, Node& at) -> void {
    const bool wanted = at.active && at.parent->activeInHierarchy;
    // Activity below depends on this flag alone, so where it does not change the subtree is
    // already right and is skipped.
    if (std::exchange(at.activeInHierarchy, wanted) == wanted) return;
    for (const auto& component : at.components) affected.push_back(component.get());
    for (const auto& child : at.children) self(self, *child);
  };
  flip(flip, *this);
  // A hook may switch other nodes, which tell theirs above these and take them off again.
  for (size_t i = from, to = affected.size(); i < to; ++i) affected[i]->Refresh();
  affected.resize(from);
}

void Node::Destroy() {
  // A farewell hook may call Destroy on a node already on its way out; `leaving` makes that
  // harmless. The root has no parent and is never destroyed here.
  if (leaving || !parent) return;
  SayFarewell();
  // A farewell hook may have destroyed an ancestor, and this node with it.
  if (parent) Bury(Detach());
}

void Node::SayFarewell() {
  leaving = true;
  // By index, since a hook may add a component and so move the vector's storage.
  for (size_t i = 0; i < components.size(); ++i) components[i]->SayFarewell();
  for (Node* child : Children()) {
    // An earlier hook may have moved or destroyed this child, and then it is no longer this node's
    // to tell.
    if (child->parent == this) child->SayFarewell();
  }
}

void Node::Bury(std::unique_ptr<Node> self) {
  Placed();
  ShapeChanged();
  leaving = true;
  parent = nullptr;
  activeInHierarchy = false;
  for (const auto& component : components) component->DestroyComponent();
  EndLife();
  // The list is emptied first, and the reference is taken before the call moves the pointer out of
  // `child`.
  for (auto& child : std::exchange(children, {})) {
    Node& buried = *child;
    buried.Bury(std::move(child));
  }
  World::Current().FreeAtEndOfFrame(std::move(self));
}

void Node::DestroyAfter(float seconds) { LastingRoutines().Start(DestroyLater(this, seconds)); }

void Node::DestroyChildren() {
  // Goes through a copy, because each Destroy removes an entry from `children`.
  for (Node* child : Children()) child->Destroy();
}

void Node::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
  if (IsDestroyed()) throw std::logic_error("added a component to the destroyed node " + name);
  Component& added = *components.emplace_back(std::move(component));
  if (auto* graphic = ComponentAs<Graphic>(&added)) graphics.push_back(graphic);
  // A later pointer target or camera replaces the earlier one, while graphics are all kept.
  if (auto* target = ComponentAs<PointerTarget>(&added)) pointerTarget = target;
  if (auto* view = ComponentAs<Camera>(&added)) camera = view;
  World::Current().Enrol(added, updates, lateUpdates);
  added.Refresh();
}

void Node::Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook) {
  for (Component* component : GetAllInChildren<Component>()) {
    // The list was gathered beforehand, so each component is checked at its turn: an earlier hook
    // may have started its removal.
    if (component->created && !component->leaving) Guarded(hookName, [&] { hook(*component); });
  }
}

void Node::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error(name + " has no " + TypeName(type));
}

Node& Node::SetSorting(Sorting value) {
  sorting = value;
  return *this;
}

Node& Node::SetOpacity(float opacity) {
  tint.a = opacity;
  return *this;
}

}  // namespace plosk
