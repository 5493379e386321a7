#pragma once

#include <mutex>
#include <optional>

#include "backend/backend.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "playerdata/player_data_manager.hpp"
#include "support/engine_test.hpp"

namespace plosk {

// One player's data over several launches of a bare engine, with a real backend on a copy of the content.
class ProfileTest : public testing::Test {
 protected:
  using Saboteur = std::function<std::optional<backend::Answer>(const backend::Request&)>;

  ProfileTest() {
    for (const char* name : {"tables", "levels"}) std::filesystem::copy(Path("content") / name, content.path / name);
    server.emplace(backend::BackendOptions{.content = content.path,
                                           .state = state.path,
                                           .intercept = [this](const auto& request) { return Intercept(request); }});
    WriteFile(data.path / "settings.json", Json{{"backend", server->Url()}}.dump());
  }

  // The run before ends as if it had been killed: only what it had saved is left.
  PlayerDataManager& Launch() {
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = data.path, .language = "en"});
    return PlayerDataManager::Instance();
  }

  // Runs until every request has been answered.
  void Settle() { engine->RunFor(0.2); }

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

 protected:
  LogWatch log;
  TemporaryFolder data;
  TemporaryFolder content;
  TemporaryFolder state;
  std::optional<backend::Backend> server;
  std::optional<Engine> engine;
};

}  // namespace plosk
