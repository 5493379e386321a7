#pragma once

#include "engine/core/date_time.hpp"

namespace plosk {

class UIManager;

// What the shell asks of the game when it starts, is paused, comes back or quits. The application registers one at
// start (UIManager::sessionFlow); without it the shell keeps only its own state.
class SessionFlow {
 public:
  virtual ~SessionFlow() = default;
  virtual bool IsDoubleShopDue() const = 0;
  virtual bool IsDailyFreeCoinDue() const = 0;
  virtual void CheckStoreVersion() = 0;
  virtual void Paused() = 0;
  // Back after `away`; ends the pause on `ui`, and asks for a table refresh after a day.
  virtual void Resume(UIManager& ui, TimeSpan away) = 0;
  virtual void Quit() = 0;
};

}  // namespace plosk
