#pragma once

#include "playerdata/records/answer_records.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

// Fetches the tables that are newer on the server while play goes on, and tells the lobby of new levels.
class GameDataLoadManager : public MonoSingleton<GameDataLoadManager> {
 public:
  // Starts a refresh. Nothing waits for it, and one that fails is not tried again before the next.
  void StartLoadData();
  // Notes the login and changes to the lobby.
  void MoveToLobbyScene();

  // How many level buttons the lobby has built.
  int LobbyLoadedLevelBallCount = 0;
  // Fetches every table, whatever its version.
  bool allTableReload = false;

 private:
  using Versions = std::vector<PacketDataTableVersion>;

  void WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* answer);
  void WaitNetworkLoadSpecCommonTable(const Versions& requested, const ResPacketLoadGameTable* answer);
  Routine WaitLobbyScene();
  void OnEventCloseNewLevelPopup();

  bool waitOpenPopupNewLevel = false;
};

}  // namespace plosk
