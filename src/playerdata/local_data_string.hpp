/*
 * Names values kept in the stored preferences and derives their keys from the enumerator names, so
 * renaming an enumerator also changes where its value is looked for.
 */
#pragma once

#include <string>

#include "engine/core/named_enum.hpp"

namespace plosk {

PLOSK_ENUM(StringIndex, OCCTokenCount, OCCEnterDungeon, OCCLastDungeonOpenTime, OCCID, OCCDidAnyBoosterUse,
           OCCDidUseRetryChance, OCCIsClearOneCoinChallenge, OCCIsOpeningDungeon, OCCCurrentLevel, OCCDungeonOpenCount,
           OCCFirstGetTokenTime, OCCTokenCountSwitch, OCCLevelCountForTokenTime, OCCDungeonLevelFailCount,
           OCCDungeonLevelPlayCount, OCCClearCountPerDungeonLevel, OCCFailCountPerDungeonLevel,
           OCCMidRewardCountInDungeon, OCCMidRewardCountInEvent, OCCMidRewardFailedCount, AbnormalTermination,
           IsDecreasingLife, IsResetOneCoinChallenge, LastPlayedGid, LastQuestResetTime, HowManyTimesInAWeekResetQuest,
           LastResetQuestCountTime);

namespace LocalDataString {

// The stored-preference key of a value: its name, with "OCC_" for the one-coin challenge's "OCC".
inline std::string GetString(StringIndex index) {
  // OCCTokenCount becomes "OCC_TokenCount", as the underscore goes in after the third character,
  // while LastPlayedGid is used unchanged.
  std::string key(NameOf(index));
  return key.starts_with("OCC") ? key.insert(3, "_") : key;
}

}  // namespace LocalDataString
}  // namespace plosk
