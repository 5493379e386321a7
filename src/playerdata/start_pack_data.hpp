#pragma once

#include <string>

#include "playerdata/abstract_time_data.hpp"

namespace plosk {

// The starter pack's window, which opens when the lobby first offers it and may open again after a pause.
class StartPackData : public AbstractTimeData {
 public:
  void Init() override;
  void Tick() override;

  // Also true while a new window is waiting to be opened.
  bool IsOpenStartPackTime() const;
  // A new window may open now.
  bool IsFirstOpen() const;
  void FirstOpen();
  // Marks the pack as bought.
  void Clear();
  // The window is running and the pack has not been bought.
  bool IsOnSale() const { return !IsBuy && RemainTime > 0; }

  // UTC; empty if it has never opened.
  std::string OpenTime;
  // In seconds.
  double RemainTime = 0;
  int IsBuy = 0;

 private:
  double SecondsLeft() const;
};

}  // namespace plosk
