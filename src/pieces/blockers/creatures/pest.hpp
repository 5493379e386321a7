#pragma once

#include "pieces/blockers/block_interface.hpp"

namespace plosk {

class GameMain;

// A blocker that spreads others between turns. A crush only stuns it; the hammer kills it, and it stays where it is.
class Pest : public BlockInterface {
 public:
  Pest() : BlockInterface({}) {}
  bool EnableBoosterHammer() const override { return !isCrushed; }

  bool isCrushed = false;

 protected:
  // Stops play and gravity while it lives. They resume when the last one ends, play only if the level is undecided.
  class Interlude {
   public:
    Interlude();
    ~Interlude();
    Interlude(const Interlude&) = delete;
    Interlude& operator=(const Interlude&) = delete;

   private:
    Ref<GameMain> game;
  };

  // The hammer's own crush must not stun what it is about to kill.
  bool FeelsCrush() const;
  void LookStunned();
  // Takes so long if it looks stunned, and no time otherwise.
  Routine Recover(float seconds);
  void LookDead();
  bool CanPlayIdle() const override { return !looksStunned && !isCrushed; }

  bool looksStunned = false;
};

}  // namespace plosk
