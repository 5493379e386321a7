#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/scene/ref.hpp"

namespace plosk {

using Action = std::function<void()>;

// Ties a lambda, or a method of `owner`, to the owner's life: once it is destroyed, calling does nothing.
template <class Owner, class Function>
auto Bind(Owner& owner, Function function) {
  return [owner = Ref<Owner>(owner), function = std::move(function)](auto&&... args) {
    if (!owner) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      std::invoke(function, *owner, std::forward<decltype(args)>(args)...);
    } else {
      function(std::forward<decltype(args)>(args)...);
    }
  };
}

// Calls an optional callback. It works on a copy, so the callback may replace or clear itself.
template <class... Params, class... Args>
void Invoke(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) Guarded("callback", [&] { callback(std::forward<Args>(args)...); });
}

// A list of handlers, each of which lives as long as its owner. The list may be changed while it fires: a handler
// removed then is not called, and one added then waits for the next time.
template <class... Args>
class Signal {
 public:
  template <class Owner, class Function>
  void Connect(Owner& owner, Function function) {
    std::erase_if(handlers, [](const auto& handler) { return !handler->owner.IsAlive(); });
    handlers.push_back(std::make_shared<Handler>(Handler{owner.Token(), Bind(owner, std::move(function))}));
  }

  // Removes every handler of this owner.
  void Disconnect(const Object& owner) {
    for (const auto& handler : handlers) {
      if (handler->owner == owner.Token()) handler->owner = {};
    }
  }

  void Clear() {
    for (const auto& handler : handlers) handler->owner = {};
  }

  void Emit(Args... args) const {
    for (const auto snapshot = handlers; const auto& handler : snapshot) {
      if (handler->owner.IsAlive()) Guarded("handler", [&] { handler->call(args...); });
    }
  }

 private:
  struct Handler {
    LifeToken owner;
    std::function<void(Args...)> call;
  };
  std::vector<std::shared_ptr<Handler>> handlers;
};

}  // namespace plosk
