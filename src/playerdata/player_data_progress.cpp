/*
 * Keeps the highest open level, the scores and stars by level, and the last level played. A win
 * goes through UpdateLevelScore, which first notes what the level has earned, then moves the open
 * level on and writes everything out. AllLevelCleared marks a player who has won the last level,
 * and OpenNewLevel lifts it once the tables hold more.
 */
#include "board/records/map_data.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/economy_parts.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/stored_count.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk {
namespace {

constexpr int kBonusLevelInterval = 10;
constexpr int kSeasonSpinInterval = 5;
constexpr std::string_view kLastPlayedLevelKey = "lastPlayedLevel";

// Stored as a JSON array that starts with level 1.
std::map<int, int> LoadByLevel(std::string_view key) {
  std::map<int, int> values;
  try {
    int level = 0;
    // "[30,45]" gives level 1 the value 30 and level 2 the value 45. The whole text is parsed
    // before the first value is stored, so a damaged one yields an empty map.
    for (int value : FromJsonText<std::vector<int>>(Prefs().GetString(key, "[0]"))) values[++level] = value;
  } catch (const RecordError& error) {
    LogWarning("{} cannot be read : {}", key, error.what());
  }
  return values;
}

// A damaged level number must not make the array endless: past the last level that the game has and the last one
// with a value, there is nothing to keep.
void StoreByLevel(std::string_view key, const std::map<int, int>& values, int lastLevel) {
  lastLevel = std::min(lastLevel, std::max(ServerDataTable::MAX_LEVEL, values.empty() ? 0 : values.rbegin()->first));
  Json array = Json::array();
  // The position in the array is the level, so gaps are filled: values for levels 1 and 3 only, 30
  // and 50, are stored as [30,0,50].
  for (int level = 1; level <= lastLevel; ++level) array.push_back(values.contains(level) ? values.at(level) : 0);
  Prefs().SetString(key, JsonText(array));
}

}  // namespace

void PlayerDataManager::LoadProgress() {
  CurrentLevelNo = StoredCount("LocalGid", 1, 1, ServerDataTable::MAX_LEVEL);
  AllLevelCleared = Prefs().GetInt("AllClearedLevel") != 0;
  dicPlayedLevelScore = LoadByLevel("LvS");
  dicPlayedLevelStarPoint = LoadByLevel("LvP");
  lastLevelStreakFailCount = StoredCount("lastLevelStreakFailCount");
  lastPlayedLevel = StoredCount(kLastPlayedLevelKey, -1, -1, MapData::kFirstSpecialLevel - 1);
}

void PlayerDataManager::SetLastPlayedLevel(int gid) {
  lastPlayedLevel = gid;
  Prefs().SetInt(kLastPlayedLevelKey, gid);
}

bool PlayerDataManager::HasBonusBox(int gid) const {
  // With level 15 open, level 20 still has its boxes, while level 10 has already given them.
  return !AllLevelCleared && gid >= CurrentLevelNo && gid % kBonusLevelInterval == 0;
}

void PlayerDataManager::UpdateLevelScore(int gid, int score, int starPoint) {
  // Has to come before the open level moves on below, since only the first win of the highest
  // level earns anything. Level 20 counts as a bonus level, and 15 or 25 as a spin level in a spin
  // season.
  if (gid == CurrentLevelNo && !AllLevelCleared) {
    if (gid % kBonusLevelInterval == 0) {
      isBonusLevelClear = true;
    } else if (gid % kSeasonSpinInterval == 0 && economyParts && economyParts->IsSpinSeason()) {
      isSeansonSpinEventLevelClear = true;
    }
  }
  if (gid == CurrentLevelNo) {
    // On the last level the number stays where it is and the flag records the win instead.
    AllLevelCleared = CurrentLevelNo >= ServerDataTable::MAX_LEVEL;
    if (!AllLevelCleared) ++CurrentLevelNo;
  }
  if (gid <= CurrentLevelNo) {
    addedStarCount = 0;
    LogInfo("UpdateLevelScore = {}, {}, {}", gid, score, starPoint);
  }
  SaveLocalScoreAndStarPoint();
}

bool PlayerDataManager::OpenNewLevel() {
  // If all was cleared at level 500 and the tables now reach 520, level 501 opens.
  if (!AllLevelCleared || CurrentLevelNo >= ServerDataTable::MAX_LEVEL) return false;
  AllLevelCleared = false;
  ++CurrentLevelNo;
  SaveCurrentLevel();
  return true;
}

void PlayerDataManager::SaveCurrentLevel() {
  Prefs().SetInt("LocalGid", CurrentLevelNo);
  Prefs().SetInt("AllClearedLevel", AllLevelCleared);
}

void PlayerDataManager::SaveLocalScoreAndStarPoint() {
  StoreByLevel("LvS", dicPlayedLevelScore, CurrentLevelNo - 1);
  StoreByLevel("LvP", dicPlayedLevelStarPoint, CurrentLevelNo - 1);
  SaveCurrentLevel();
  // SaveCurrentLevel only sets its values, so this one save takes scores, stars and level to the
  // disk together.
  Prefs().Save();
}

}  // namespace plosk
