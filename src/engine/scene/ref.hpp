#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace plosk {

// Says whether an object still exists, and outlives it to say so. Main thread only.
class LifeToken {
 public:
  LifeToken() = default;
  LifeToken(const LifeToken& other) : life(other.life) {
    if (life != &none) ++life->holders;
  }
  LifeToken(LifeToken&& other) noexcept : life(std::exchange(other.life, &none)) {}
  LifeToken& operator=(LifeToken other) noexcept {
    std::swap(life, other.life);
    return *this;
  }
  ~LifeToken() {
    if (life != &none && --life->holders == 0) Free(life);
  }

  bool IsAlive() const { return life->alive; }
  bool operator==(const LifeToken&) const = default;

 private:
  friend class Object;
  struct Life {
    int holders = 1;
    bool alive = true;
  };
  // The life of no object, which an empty token holds: a frame asks thousands of references whether they are alive,
  // and this spares each question a test for an empty one. It is never written, so every thread may share it.
  static constinit inline Life none{.holders = 0, .alive = false};
  // Lives are kept side by side rather than strewn over the heap: a frame checks hundreds of them, and the checks
  // stay in the cache.
  union Place;
  struct Chunk;
  static Life* Make();
  static void Free(Life* life) noexcept;
  // Each thread keeps its own, as the heap does.
  static thread_local Place* firstFree;
  static thread_local Chunk* newestChunk;

  Life* life = &none;
};

// Anything that a Ref can point to or a callback can belong to: nodes, components, and plain classes that opt in.
class Object {
 public:
  Object() { token.life = LifeToken::Make(); }
  virtual ~Object() { EndLife(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsDestroyed() const { return !token.IsAlive(); }
  const LifeToken& Token() const { return token; }

 protected:
  void EndLife() { token.life->alive = false; }

 private:
  LifeToken token;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

// A weak reference: empty from the moment its object is destroyed. It converts to a plain pointer, so it tests and
// compares like one, but using an empty Ref throws. T may be incomplete wherever the Ref is only kept or read.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object(object), token(object ? object->Token() : LifeToken{}) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return token.IsAlive() ? object : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!token.IsAlive()) ThrowEmptyRef(typeid(T*));
    return object;
  }
  T& operator*() const { return *operator->(); }

  // The object as a more derived type, or null.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(Get());
  }

 private:
  T* object = nullptr;
  LifeToken token;
};

}  // namespace plosk
