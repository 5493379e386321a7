#pragma once

namespace plosk {

// An offer that runs against the clock. The player's data owns it, loads it and ticks it ten times a second.
class AbstractTimeData {
 public:
  virtual ~AbstractTimeData() = default;

  virtual void Init() = 0;
  virtual void Tick() = 0;
};

}  // namespace plosk
