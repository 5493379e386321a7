#pragma once

namespace plosk {

// The popups that open around a level, with what the level hands them. The screens register one at start
// (GameMain::levelPopups); without it a level opens none of them.
class LevelPopups {
 public:
  virtual ~LevelPopups() = default;
  // Whether the start message has earned the level three more moves by advertisement; forgets them once asked.
  virtual bool TakeMovesEarnedByAd() = 0;
  virtual void OpenLiteTutorial(int card) = 0;
};

}  // namespace plosk
