#pragma once

#include <typeindex>
#include <unordered_map>

#include "engine/scene/signal.hpp"

namespace plosk {

struct ShowBannerEvent {};
struct HideBannerEvent {};
struct BannerLoadedEvent {};

// A bus on which an event is known by its type.
class IGameEventManager {
 public:
  virtual ~IGameEventManager() = default;

  // An owner has one handler for each type of event: a second replaces the first.
  template <class Event>
  void RegisterEvent(Object& owner, std::function<void(const Event&)> handler) {
    if (!handler) return;
    UnregisterEvent<Event>(owner);
    HandlersOf(typeid(Event)).Connect(owner, [handler](const void* event) {
      handler(*static_cast<const Event*>(event));
    });
  }

  template <class Event>
  void UnregisterEvent(const Object& owner) {
    HandlersOf(typeid(Event)).Disconnect(owner);
  }

  template <class Event>
  void Fire(const Event& event) {
    HandlersOf(typeid(Event)).Emit(&event);
  }

 private:
  virtual Signal<const void*>& HandlersOf(std::type_index type) = 0;
};

class GameEventManager : public IGameEventManager {
  Signal<const void*>& HandlersOf(std::type_index type) override { return eventTable[type]; }

  std::unordered_map<std::type_index, Signal<const void*>> eventTable;
};

}  // namespace plosk
