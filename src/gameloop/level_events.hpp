#pragma once

#include "engine/routines/routine.hpp"

namespace plosk {

enum class PopupType;

// What the live events change in a level. The economy registers one at start (GameMain::levelEvents); without it a
// level plays as it was designed, and its win opens no event's popup.
class LevelEvents {
 public:
  virtual ~LevelEvents() = default;
  // The streak event takes moves from every level, and gives special pieces once the opening board has settled.
  virtual bool IsPartyTimeOn() const = 0;
  virtual int PartyTimeMoves() const = 0;
  virtual Routine GivePartyTimeGifts() = 0;
  // The running roulette's popup, which a win in its season opens first; PopupNone while none runs.
  virtual PopupType SeasonSpinPopup() const = 0;
  // Before the next level is offered after a win: switches each event on or off and queues the popups that are due.
  virtual void RefreshLobbyEvents() = 0;
};

}  // namespace plosk
