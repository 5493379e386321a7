#pragma once

#include "economy/offers/period_event_data.hpp"
#include "shell/popups/popup_type.hpp"

namespace plosk {

// The names are part of stored keys.
PLOSK_ENUM(SeasonSpinEvent, None, BlackFriday, Christmas, Valentine);

// The three seasons in which a discount roulette follows every tenth level.
struct SeasonSpinEventData {
  SeasonSpinEvent event;
  YearlySeason days;
  PopupType popup;
  // Names its wheel and its emblem.
  std::string_view look;
  // Whose packs it offers to a player who is short of coins.
  PeriodEvent packs;

  // Null outside the seasons.
  static const SeasonSpinEventData* Current();
  static PopupType GetCurrentEventPopupType() { return Current() ? Current()->popup : PopupType::PopupNone; }
  std::string Emblem() const { return "shop/emblem_" + std::string(look); }
};

inline constexpr SeasonSpinEventData kSpinSeasons[] = {{SeasonSpinEvent::BlackFriday,
                                                        {11, 27, 12, 4},
                                                        PopupType::PopupSeansonSpinEventBlackFriday,
                                                        "sale",
                                                        PeriodEvent::None},
                                                       {SeasonSpinEvent::Christmas,
                                                        {12, 21, 12, 29},
                                                        PopupType::PopupSeansonSpinEventChristmas,
                                                        "christmas",
                                                        PeriodEvent::Christmas},
                                                       {SeasonSpinEvent::Valentine,
                                                        {2, 12, 2, 21},
                                                        PopupType::PopupSeansonSpinEventValentine,
                                                        "valentine",
                                                        PeriodEvent::Valentine}};

inline const SeasonSpinEventData* SeasonSpinEventData::Current() {
  for (const SeasonSpinEventData& season : kSpinSeasons) {
    if (season.days.IsNow()) return &season;
  }
  return nullptr;
}

}  // namespace plosk
