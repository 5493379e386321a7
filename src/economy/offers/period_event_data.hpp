#pragma once

#include "engine/core/named_enum.hpp"
#include "engine/services/wall_clock.hpp"

namespace plosk {

// Days of the local calendar that come round every year. The last day is included.
struct YearlySeason {
  int firstMonth, firstDay, lastMonth, lastDay;

  DateTime Start() const { return DateTime::FromParts(Clock().Now().Year(), firstMonth, firstDay); }
  DateTime End() const { return DateTime::FromParts(Clock().Now().Year(), lastMonth, lastDay).AddDays(1); }
  bool IsNow() const { return Start() <= Clock().Now() && Clock().Now() < End(); }
};

PLOSK_ENUM(PeriodEvent, None, Christmas, Valentine);

// The seasons of the Christmas and Valentine packs.
struct PeriodEventData {
  static constexpr YearlySeason kChristmas{12, 20, 12, 30}, kValentine{2, 12, 2, 21};

  static PeriodEvent GetCurrentPeriodEvent() {
    if (kChristmas.IsNow()) return PeriodEvent::Christmas;
    return kValentine.IsNow() ? PeriodEvent::Valentine : PeriodEvent::None;
  }
};

}  // namespace plosk
