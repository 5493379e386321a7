#pragma once

namespace plosk {

// TODO(boosters): the booster itself.
struct BoosterMagicHammer {
  static bool IsMagicHammerUsing() { return false; }
};

}  // namespace plosk
