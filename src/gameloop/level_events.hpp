#pragma once

#include "engine/routines/routine.hpp"

namespace plosk {

// What the live events change in a level. The economy registers one at start (GameMain::levelEvents); without it a
// level plays as it was designed.
class LevelEvents {
 public:
  virtual ~LevelEvents() = default;
  // The streak event takes moves from every level, and gives special pieces once the opening board has settled.
  virtual bool IsPartyTimeOn() const = 0;
  virtual int PartyTimeMoves() const = 0;
  virtual Routine GivePartyTimeGifts() = 0;
};

}  // namespace plosk
