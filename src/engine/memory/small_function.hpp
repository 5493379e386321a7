#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/memory/block_pool.hpp"

namespace plosk {

template <class Signature>
class SmallFunction;

// A callable to keep, like std::function, for what is made every frame: captures of up to `kRoom` bytes stay in
// place and bigger ones go to the block pool, so that neither allocates once the game has warmed up. It can be moved
// but not copied.
template <class Result, class... Params>
class SmallFunction<Result(Params...)> {
 public:
  static constexpr size_t kRoom = 48;

  SmallFunction() = default;
  SmallFunction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <class Function>
    requires(!std::is_same_v<std::decay_t<Function>, SmallFunction> &&
             std::is_invocable_r_v<Result, std::decay_t<Function>&, Params...>)
  SmallFunction(Function&& function) {  // NOLINT(google-explicit-constructor,bugprone-forwarding-reference-overloading)
    using Stored = std::decay_t<Function>;
    if constexpr (std::is_constructible_v<bool, const Stored&>) {
      if (!static_cast<bool>(function)) return;  // An empty std::function or a null pointer stays empty.
    }
    if constexpr (kFits<Stored>) {
      new (room) Stored(std::forward<Function>(function));
    } else {
      void* block = TakeBlock(sizeof(Stored));
      try {
        outside = new (block) Stored(std::forward<Function>(function));
      } catch (...) {
        GiveBackBlock(block, sizeof(Stored));
        throw;
      }
    }
    ops = &kOpsOf<Stored>;
  }

  SmallFunction(SmallFunction&& other) noexcept { TakeFrom(other); }
  SmallFunction& operator=(SmallFunction&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  SmallFunction(const SmallFunction&) = delete;
  SmallFunction& operator=(const SmallFunction&) = delete;
  ~SmallFunction() { Reset(); }

  explicit operator bool() const { return ops != nullptr; }

  Result operator()(Params... params) const {
    if (!ops) throw std::bad_function_call();
    return ops->call(Target(), std::forward<Params>(params)...);
  }

 private:
  template <class Stored>
  static constexpr bool kFits = sizeof(Stored) <= kRoom && alignof(Stored) <= alignof(std::max_align_t) &&
                                std::is_nothrow_move_constructible_v<Stored>;

  struct Ops {
    bool inPlace;
    Result (*call)(void* target, Params&&... params);
    // Only for a callable in place: one kept outside moves with its pointer.
    void (*move)(void* from, void* to) noexcept;
    void (*destroy)(void* target) noexcept;
  };

  template <class Stored>
  static constexpr Ops kOpsOf{
      .inPlace = kFits<Stored>,
      .call = [](void* target, Params&&... params) -> Result {
        return std::invoke(*static_cast<Stored*>(target), std::forward<Params>(params)...);
      },
      .move =
          [](void* from, void* to) noexcept {
            if constexpr (kFits<Stored>) {
              new (to) Stored(std::move(*static_cast<Stored*>(from)));
              static_cast<Stored*>(from)->~Stored();
            }
          },
      .destroy =
          [](void* target) noexcept {
            static_cast<Stored*>(target)->~Stored();
            if constexpr (!kFits<Stored>) GiveBackBlock(target, sizeof(Stored));
          },
  };

  void* Target() const { return ops->inPlace ? static_cast<void*>(room) : outside; }

  void Reset() {
    if (!ops) return;
    void* target = Target();
    std::exchange(ops, nullptr)->destroy(target);
  }

  void TakeFrom(SmallFunction& other) {
    if (!other.ops) return;
    if (other.ops->inPlace) {
      other.ops->move(other.room, room);
    } else {
      outside = other.outside;
    }
    ops = std::exchange(other.ops, nullptr);
  }

  const Ops* ops = nullptr;
  union {
    alignas(std::max_align_t) mutable std::byte room[kRoom];
    void* outside;
  };
};

}  // namespace plosk
