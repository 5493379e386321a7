#pragma once

#include "engine/scene/signal.hpp"

namespace plosk {

// The popups that open around a level, with what the level hands them. The screens register one at start
// (GameMain::levelPopups); without it a level opens none of them.
class LevelPopups {
 public:
  virtual ~LevelPopups() = default;
  // Whether the start message has earned the level three more moves by advertisement; forgets them once asked.
  virtual bool TakeMovesEarnedByAd() = 0;
  virtual void OpenLiteTutorial(int card) = 0;
  // Celebrates a win; OK leads on to the next level. `advancedProgress` is false for any replay.
  virtual void OpenClear(int score, int level, int stars, bool advancedProgress, Action onClose, Action onOK) = 0;
  // Offers the next level once no other popup is open. False if the level cannot be played.
  virtual bool QueueNextLevel(int level, Action onClose) = 0;
};

}  // namespace plosk
