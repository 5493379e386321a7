#pragma once

#include <mutex>
#include <optional>

#include "backend/backend.hpp"

namespace plosk {

// A real backend on a copy of the tables and levels, whose requests a test can see and whose answers it can spoil.
class WatchedBackend {
 public:
  using Saboteur = std::function<std::optional<backend::Answer>(const backend::Request&)>;

  WatchedBackend() {
    for (const char* name : {"tables", "levels"}) std::filesystem::copy(Path("content") / name, content.path / name);
    server.emplace(backend::BackendOptions{.content = content.path,
                                           .state = state.path,
                                           .intercept = [this](const auto& request) { return Intercept(request); }});
  }
  ~WatchedBackend() { server.reset(); }

  void SetServerOption(const std::string& key, const Json& value) const {
    Json options = Json::parse(ReadFile(content.path / "tables/option.json").value());
    options[key] = value;
    WriteFile(content.path / "tables/option.json", options.dump());
  }

  void Sabotage(Saboteur value) {
    const std::lock_guard lock(mutex);
    saboteur = std::move(value);
  }

  // The requests to a path with that ending since the last call.
  std::vector<backend::Request> TakeRequests(std::string_view ending) {
    const std::lock_guard lock(mutex);
    std::vector<backend::Request> taken = std::exchange(requests, {});
    std::erase_if(taken, [&](const auto& request) { return !request.path.ends_with(ending); });
    return taken;
  }

  TemporaryFolder content;
  TemporaryFolder state;
  std::optional<backend::Backend> server;

 private:
  std::optional<backend::Answer> Intercept(const backend::Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    const Saboteur current = saboteur;
    lock.unlock();
    return current ? current(request) : std::nullopt;
  }

  std::mutex mutex;
  std::vector<backend::Request> requests;
  Saboteur saboteur;
};

}  // namespace plosk
