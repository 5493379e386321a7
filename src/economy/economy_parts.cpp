/*
 * Gives the player data manager its economy operations through one shared object behind the
 * EconomyParts interface.
 */
#include "economy/economy_parts.hpp"

#include "economy/events/event_local_data.hpp"
#include "economy/roulette/season_spin_event_data.hpp"
#include "playerdata/economy_parts.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {
namespace {

class GameEconomyParts final : public EconomyParts {
 public:
  void Load(PlayerDataManager& player) override {
    player.commonUserLocalData = std::make_shared<CommonUserLocalData>();
  }

  // Relies on Load having run, since that is where the data it reaches through is created.
  void Tick(PlayerDataManager& player) override { player.commonUserLocalData->Tick(); }

  void ApplyTables(const ServerDataTable& table) override { CommonServerDataTable::Current().Load(table); }

  bool IsSpinSeason() const override { return SeasonSpinEventData::Current() != nullptr; }
};

}  // namespace

void RegisterEconomyParts() {
  // Static because the manager keeps a bare pointer to it; registering again sets the same object.
  static GameEconomyParts parts;
  PlayerDataManager::economyParts = &parts;
}

}  // namespace plosk
