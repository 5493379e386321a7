#pragma once

#include <optional>

#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "playerdata/player_data_manager.hpp"
#include "support/engine_test.hpp"
#include "support/watched_backend.hpp"

namespace plosk {

// One player's data over several launches of a bare engine.
class ProfileTest : public testing::Test, protected WatchedBackend {
 protected:
  ProfileTest() { WriteFile(data.path / "settings.json", Json{{"backend", server->Url()}}.dump()); }

  // The run before ends as if it had been killed: only what it had saved is left.
  PlayerDataManager& Launch() {
    engine.reset();
    engine.emplace(EngineOptions{.dataFolder = data.path, .language = "en"});
    return PlayerDataManager::Instance();
  }

  // Runs until every request has been answered.
  void Settle() { engine->RunFor(0.2); }

  LogWatch log;
  TemporaryFolder data;
  std::optional<Engine> engine;
};

}  // namespace plosk
