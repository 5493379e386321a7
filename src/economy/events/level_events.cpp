/*
 * Answers the game loop's questions about live events by passing each one to the economy class
 * that knows. EconomyLevelEvents keeps no state of its own, and RegisterLevelEvents puts its
 * single instance into GameMain::levelEvents.
 */
#include "economy/events/level_events.hpp"

#include "economy/events/lobby_controllers.hpp"
#include "economy/events/party_time.hpp"
#include "economy/roulette/season_spin_event_data.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/level_events.hpp"

namespace plosk {
namespace {

class EconomyLevelEvents final : public LevelEvents {
 public:
  bool IsPartyTimeOn() const override { return PartyTime::IsOn(); }
  int PartyTimeMoves() const override { return PartyTime::GetPartyTimeMove(); }
  Routine GivePartyTimeGifts() override { return PartyTime::RunPartyEventBooster(); }
  PopupType SeasonSpinPopup() const override { return SeasonSpinEventData::GetCurrentEventPopupType(); }

  void RefreshLobbyEvents() override {
    // Must come first: its tick may renew the day's free spin, which the alerts then read.
    ControllerFirstLobby::Refresh();
    ControllerLobbyAlertPoup::Refresh();
  }
};

}  // namespace

void RegisterLevelEvents() {
  // Static, because GameMain keeps a bare pointer to it.
  static EconomyLevelEvents events;
  GameMain::levelEvents = &events;
}

}  // namespace plosk
