#pragma once

namespace plosk {

class PlayerDataManager;
class ServerDataTable;

// The parts of the player's state that the economy keeps: its live events, and what the server's tables say of them.
// The economy registers one at start (PlayerDataManager::economyParts); without it the player's data holds none of
// them.
class EconomyParts {
 public:
  virtual ~EconomyParts() = default;
  // Makes the parts.
  virtual void Load(PlayerDataManager& player) = 0;
  // The live events, each tick of the player's timer.
  virtual void Tick(PlayerDataManager& player) = 0;
  // The live events take up the tables as they stand.
  virtual void ApplyTables(const ServerDataTable& table) = 0;
  // A season whose roulette follows the levels of its interval.
  virtual bool IsSpinSeason() const = 0;
};

}  // namespace plosk
