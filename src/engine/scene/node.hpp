#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"
#include "engine/scene/component.hpp"
#include "engine/tweens/tween.hpp"

namespace plosk {

class Camera;
class Graphic;
class PointerTarget;
class Pool;

// Within one camera, lower layers and then lower orders are drawn first; ties go by the order of the tree.
struct Sorting {
  int layer = 0;
  int order = 0;
  auto operator<=>(const Sorting&) const = default;
};

// Points of a parent's rectangle, as fractions of it.
namespace Anchor {
inline constexpr Vec2 kCentre{.5f, .5f}, kTop{.5f, 1}, kBottom{.5f, 0}, kLeft{0, .5f}, kRight{1, .5f};
inline constexpr Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kBottomRight{1, 0};
}  // namespace Anchor

enum class Keep { World, Local };

// A place in the scene tree: a transform, a rectangle, children and components. Board objects and UI are the same
// kind of node. Setters return the node, so a builder can chain them.
class Node final : public Object {
 public:
  // The top of the tree. Scenes are its children.
  static Node& Root();

  std::string name;

  // --- Tree ---

  Node& AddChild(std::string childName, Vec2 localPosition = {});
  // Makes a child whose components hear nothing until `build` has finished with it.
  Node& BuildChild(std::string childName, const std::function<void(Node&)>& build);
  Node* Parent() const { return parent; }
  // Moves this node to the end of another's children.
  void SetParent(Node& newParent, Keep keep = Keep::World);
  // A copy, so that the tree may be changed while going through it.
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& Child(int index) const { return *children.at(index); }
  // The first descendant of that name, depth first, or null.
  Node* Find(std::string_view descendantName) const;
  bool IsUnder(const Node& ancestor) const;
  int SiblingIndex() const;
  // Later siblings are drawn over earlier ones. The index is clamped.
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent->ChildCount()); }

  // --- Life ---

  Node& SetActive(bool value);
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  // Raised whenever this node's size, anchors or activity are set anew, or it is destroyed, so that a long list can
  // read one flag rather than ask each of its rows at every move. A node has one watcher at a time.
  void WatchShape(std::shared_ptr<bool> flag) { shapeWatch = std::move(flag); }
  // Takes effect at once; the memory stays until the end of the frame, so the caller may finish its method.
  void Destroy();
  void DestroyAfter(float seconds);
  void DestroyChildren();

  // --- Components ---

  template <class T, class... Args>
  T& Add(Args&&... args);
  // The first component that is a T, or null.
  template <class T>
  T* Get() const;
  // The same, but throws when there is none.
  template <class T>
  T& Require() const;
  // These look at this node too, and at inactive ones.
  template <class T>
  T* GetInChildren() const;
  template <class T>
  std::vector<T*> GetAllInChildren() const;
  template <class T>
  T* GetInParents() const;

  // --- Transform ---

  // The offset from this node's anchor, which is the middle of its parent unless set otherwise.
  Vec2 LocalPosition() const { return localPosition; }
  Node& SetLocalPosition(Vec2 position);
  Node& SetLocalX(float x) { return SetLocalPosition({x, localPosition.y}); }
  Node& SetLocalY(float y) { return SetLocalPosition({localPosition.x, y}); }
  // The world position. It reads back exactly as it was set.
  Vec2 Position() const { return Placed().position; }
  Node& SetPosition(Vec2 position);
  Vec2 Scale() const { return scale; }
  Node& SetScale(Vec2 value);
  Node& SetScale(float value) { return SetScale(Vec2(value)); }
  // In degrees, relative to the parent.
  float Rotation() const { return rotation; }
  Node& SetRotation(float degrees);
  float WorldRotation() const;
  Node& SetWorldRotation(float degrees);
  Vec2 WorldScale() const;
  const Affine& WorldTransform() const { return Placed().transform; }
  Vec2 ToWorld(Vec2 local) const { return WorldTransform().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return WorldTransform().Inverse().Apply(world); }

  // --- Rectangle: what an image or a text fills and a button can be hit on ---

  Vec2 Size() const { return Placed().size; }
  Node& SetSize(Vec2 value);
  // The size that was set, without what stretching adds.
  Vec2 OwnSize() const { return size; }
  Rect LocalRect() const { return {-pivot * Size(), (1.f - pivot) * Size()}; }
  Node& SetAnchor(Vec2 anchor) { return SetAnchors(anchor, anchor); }
  // Where the two differ the node stretches with its parent, and its own size is added to that.
  Node& SetAnchors(Vec2 min, Vec2 max);
  // Fills the parent, less a margin on each side.
  Node& Stretch(Vec2 margin = {}) { return SetAnchors({0, 0}, {1, 1}).SetSize(-2.f * margin); }
  Vec2 Pivot() const { return pivot; }
  // Whether its size follows its parent's.
  bool Stretches() const { return anchorMin != anchorMax; }
  // The point of its own rectangle that the node is placed by, and turns and scales about.
  Node& SetPivot(Vec2 value);

  // --- Look, handed down to everything below ---

  // Multiplies colours; its alpha is the opacity of the group.
  Color tint;
  // A scale for the eye only, which positions and hit tests ignore: a pressed button.
  float swell = 1;
  // Hides whatever lies outside the rectangle, from the eye and from the finger.
  bool clipsChildren = false;
  // Off lets taps pass through.
  bool touchable = true;
  // Where unset, the parent's holds.
  std::optional<Sorting> sorting;
  Node& SetSorting(Sorting value);
  // Added to the layer of this node and of all below it, to raise a group while keeping its own order.
  int layerLift = 0;
  float Opacity() const { return tint.a; }
  Node& SetOpacity(float opacity);

  // --- Tweens. They start from wherever the node is when their delay is over, and die with it. ---

  Tween MoveTo(Vec2 position, float seconds);
  Tween MoveXTo(float x, float seconds);
  Tween MoveYTo(float y, float seconds);
  Tween LocalMoveTo(Vec2 position, float seconds);
  Tween LocalMoveXTo(float x, float seconds);
  Tween LocalMoveYTo(float y, float seconds);
  Tween ScaleTo(Vec2 value, float seconds);
  Tween ScaleTo(float value, float seconds) { return ScaleTo(Vec2(value), seconds); }
  // Goes through every angle between, so 720 is two turns.
  Tween RotateTo(float degrees, float seconds);
  Tween FadeTo(float opacity, float seconds);
  Tween SizeTo(Vec2 value, float seconds);
  // These end where they began. `vibrato` is swings a second; `elasticity` is how far a punch swings back past rest.
  Tween PunchScale(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
  Tween PunchPosition(Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
  Tween PunchRotation(float degrees, float seconds, int vibrato = 10, float elasticity = 1);
  Tween Shake(float strength, float seconds, int vibrato = 10);
  void KillTweens();

 private:
  friend class World;
  friend class Component;
  friend class Pool;
  friend class NodePin;
  friend class SceneWalk;
  friend class Tween;

  struct Placement {
    Affine transform;
    Vec2 position{0};
    Vec2 size{0};
  };

  explicit Node(std::string name) : name(std::move(name)) {}

  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
  void RefreshActive();
  void SayFarewell();
  void Bury(std::unique_ptr<Node> self);
  // Calls a hook on every component here and below that has been created.
  void Broadcast(std::string_view hookName, const std::function<void(Component&)>& hook);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  const Placement& Placed() const {
    if (stale) Place();
    return placement;
  }
  void Place() const;
  glm::dvec2 AnchorPoint() const;
  Node& Invalidate();
  void Reshape();
  void ShapeChanged() const {
    if (shapeWatch) *shapeWatch = true;
  }

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  bool active = true;
  bool activeInHierarchy = false;
  bool leaving = false;
  int pins = 0;
  // Tweens made before the latest KillTweens carry an older number.
  int tweenEpoch = 0;

  glm::dvec2 localPosition{0};
  Vec2 scale{1};
  float rotation = 0;
  Vec2 size{0};
  Vec2 anchorMin = Anchor::kCentre;
  Vec2 anchorMax = Anchor::kCentre;
  Vec2 pivot = Anchor::kCentre;
  mutable Placement placement;
  mutable bool stale = true;
  std::shared_ptr<bool> shapeWatch;
  // Woken as this node's transform goes stale, which any change to it or to one above it does first.
  Component* sleeper = nullptr;

  // What the walk for drawing and hit tests needs, sorted out once when it is added.
  Ref<Camera> camera;
  Ref<PointerTarget> pointerTarget;
  std::vector<Graphic*> graphics;

  struct PoolTicket {
    Ref<Pool> pool;
    std::string templateName;
    bool spawned = false;
    int life = 0;
    Vec2 scale{1};
    float rotation = 0;
    Color tint;
  };
  std::unique_ptr<PoolTicket> ticket;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  // Only components that override a per-frame hook are visited every frame.
  using Inherited = void (Component::*)();
  constexpr bool kIdle = requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
  constexpr bool kIdleLate = requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };

  Component::nodeUnderConstruction = this;
  T* component = new T(std::forward<Args>(args)...);
  Attach(std::unique_ptr<Component>(component), !kIdle, !kIdleLate);
  return *component;
}

template <class T>
T* Node::Get() const {
  for (const auto& component : components) {
    if (T* found = ComponentAs<T>(component.get()); found && !component->IsDestroyed()) return found;
  }
  return nullptr;
}

template <class T>
T& Node::Require() const {
  T* found = Get<T>();
  if (!found) ThrowMissing(typeid(T));
  return *found;
}

template <class T>
T* Node::GetInChildren() const {
  T* found = Get<T>();
  for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
  return found;
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
  std::vector<T*> all;
  // A piece's tree holds some five to ten components, and each piece that is taken from its pool or put back is
  // told so through this list: growing it from nothing was most of what that cost.
  all.reserve(16);
  const auto collect = [&all](const auto& self, const Node& at) -> void {
    for (const auto& component : at.components) {
      if (T* found = ComponentAs<T>(component.get()); found && !component->IsDestroyed()) all.push_back(found);
    }
    for (const auto& child : at.children) self(self, *child);
  };
  collect(collect, *this);
  return all;
}

template <class T>
T* Node::GetInParents() const {
  T* found = Get<T>();
  return found || !parent ? found : parent->GetInParents<T>();
}

// The first T on an active node anywhere in the loaded scenes, or null. It searches the whole tree.
template <class T>
T* FindActive() {
  for (T* candidate : Node::Root().GetAllInChildren<T>()) {
    if (candidate->node.IsActiveInHierarchy()) return candidate;
  }
  return nullptr;
}

}  // namespace plosk
