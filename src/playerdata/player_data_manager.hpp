#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.hpp"
#include "playerdata/abstract_time_data.hpp"
#include "playerdata/records/table_records.hpp"
#include "playerdata/words/booster_pack_type.hpp"
#include "playerdata/words/booster_type.hpp"
#include "playerdata/words/item_earned_by.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

class AppEventReporting;
class EconomyParts;
class OfferData;
struct CommonUserLocalData;

// Everything that the game remembers about the player, and the one way to grant and spend coins and boosters.
// It is loaded as soon as it exists. Coins, boosters and progress reach the disk at once, the rest with the next save.
class PlayerDataManager : public MonoSingleton<PlayerDataManager> {
 public:
  void OnCreated() override { LoadPlayerState(); }
  void OnQuit() override { StopRoutines(); }

  // --- Coins and boosters (player_data_wallet.cpp)

  // The spins that fill a slot machine's lucky gauge; stored gauges are held to it as they are read.
  static constexpr int MAX_LUCKY_GAUGE = 10;

  // The in-game panel's boosters and the start popup's, in the order of their buttons.
  static constexpr std::array enableBoosterIndexes{BoosterType::Hammer, BoosterType::CandyPack, BoosterType::HBomb,
                                                   BoosterType::VBomb, BoosterType::Shuffle};
  static constexpr std::array enablePreBoosterIndexes{BoosterType::PrePlusMove, BoosterType::PreHBomb,
                                                      BoosterType::PreSimpleBomb};

  int Coin = 0;
  // By BoosterType. Whoever changes it directly calls SaveBoosterData.
  std::array<int, ToInt(BoosterType::Max)> BoosterCount{};
  // The pre-level boosters ticked in the start popup, and those that the next level begins with.
  std::array<bool, enablePreBoosterIndexes.size()> markPreBooster{};
  std::array<bool, enablePreBoosterIndexes.size()> runPreBooster{};
  // UpdateBoosterData has changed a count.
  Signal<> onBoostersChanged;

  void IncreaseCoin(int incCoin);
  // Does not check the balance.
  void DecreaseCoin(int decCoin) { IncreaseCoin(-decCoin); }

  // 0 for a type of which no stock is kept.
  int GetBoosterCount(BoosterType boosterType) const;
  void SaveBoosterData();
  // Sets a count, not below 0.
  void UpdateBoosterData(BoosterType boosterType, int count);
  void IncreaseBoosterData(BoosterType boosterType, int incValue, ItemEarnedBy earnedBy);
  void IncreaseBoosterData(ServerItemIndex itemIndex, int incValue, ItemEarnedBy earnedBy);
  // Whether RewardServerItem would grant something: coins or a booster other than the shuffle, at least one.
  static bool IsGrantable(ServerItemIndex itemIndex, int count);
  // Grants coins or a booster other than the shuffle; any other item, and a negative count, is ignored. With
  // `holdOnUpdateCoin` the coin bar keeps its old figure until a coin flight has landed.
  void RewardServerItem(ServerItemIndex itemIndex, int count, ItemEarnedBy earnedBy, int gid = -1,
                        bool holdOnUpdateCoin = false);
  static std::string GetRewardCountValue(ServerItemIndex itemIndex, int count);

  // The place among the in-game boosters. One without a place gives -1, or with `needException` a logged 0.
  static int GetBoosterUiIndexesFromBoosterType(BoosterType boosterType, bool needException = false);
  // The place among the pre-level boosters; 0 for any other.
  static int GetPreBoosterIndex(BoosterType boosterType);

  // --- Progress (player_data_progress.cpp)

  // The highest level that is open. It never goes down.
  int CurrentLevelNo = 1;
  bool AllLevelCleared = false;
  std::map<int, int> dicPlayedLevelScore;
  std::map<int, int> dicPlayedLevelStarPoint;
  // Stored, as the offers that follow a run of losses are stamped with it, also after a restart. -1 before the first.
  int lastPlayedLevel = -1;
  int lastLevelStreakFailCount = 0;
  int addedStarCount = 0;
  // What the level just won has earned; the clear sequence resets them.
  bool isBonusLevelClear = false;
  bool isSeansonSpinEventLevelClear = false;

  // Whether the level has reward boxes that are still to be won.
  bool HasBonusBox(int gid) const;
  // Records a win, which opens the next level if it was the highest.
  void UpdateLevelScore(int gid, int score, int starPoint);
  // Opens the next level for a player who had run out of levels, if there is one now. True if it did.
  bool OpenNewLevel();
  void SaveCurrentLevel();
  void SaveLocalScoreAndStarPoint();
  void SetLastPlayedLevel(int gid);

  // --- Purchases, offers and events

  int PayCount = 0;
  float PayTotalDollar = 0;
  int LastPayUnixTimeStamp = 0;
  bool EnabledDoubleShopCoin = false;
  int StepPackageIndex = 0;
  int NonPayingUserLevelThreshold = 100;
  // The booster packs bought in this run, by their stored keys.
  std::map<std::string, int> dicSyncToServerEtc;
  int SlotLuckyGaugeValue = 0;
  int SaintSlotLuckyGaugeValue = 0;
  DateTime lastRecvDailyBonusDateTime;
  std::vector<std::unique_ptr<AbstractTimeData>> listTimes;
  std::shared_ptr<OfferData> offerData;
  std::shared_ptr<CommonUserLocalData> commonUserLocalData;
  // Makes and ticks the live events, and feeds them the tables; the economy registers it at start.
  static inline EconomyParts* economyParts = nullptr;

  bool IsPayUser() const { return PayCount > 0; }
  bool IsHighLevelNonPayingUser() const { return !IsPayUser() && CurrentLevelNo >= NonPayingUserLevelThreshold; }
  // A completed purchase, which from now on is the last one: events sent after it must see its time.
  void CountPurchase();
  void SavePayInfo();
  void IncStepPackageIndex();
  void SetBuyBoosterPack(BoosterPackType packType);
  void SaveSlotGameData();
  void SaveSaintSlotGameData();
  // Without a stored date, the bonus was last taken a day ago.
  void LoadLastDailyBonusDate();
  void SetDailyBonusReceived();

  // The timed record of that class, or null.
  template <class T>
  T* GetData() const {
    for (const auto& record : listTimes) {
      if (T* found = dynamic_cast<T*>(record.get())) return found;
    }
    return nullptr;
  }

  // --- Options, sessions and the device

  // Hears of the coins and boosters earned, of the social login and of a new day; the analytics registers it at start.
  static inline AppEventReporting* appEventReporting = nullptr;

  bool IsOnSoundBGM = true;
  bool IsOnSoundEffect = true;
  bool IsFirstPlayer = true;
  bool IsFirstAppInstall = true;
  bool IsFirstSession = true;
  // Unix seconds.
  int firstGameLaunchTick = 0;
  // When the run before this one began.
  DateTime lastLoginDateTime;
  // Empty until it has been looked up once.
  std::string countryCode;
  int adsCount = 0;

  // Stores the two sound switches and puts them into effect.
  void SaveOptionSound();
  void ApplySoundOptions() const;
  static void SetSessionStartDateTimeString();
  static void SetSessionEndDateTimeString();
  // Empty when there has been none.
  static std::string GetSessionStartDateTimeString();
  static std::string GetSessionEndDateTimeString();
  // Made at the first call and kept for good.
  static std::string GetDeviceID();

 private:
  void LoadPlayerState();
  void LoadWallet();
  void LoadProgress();
  void LoadPurchases();
  void LoadLaunchHistory();
  Routine TimerTick();
  void LookUpCountry();
};

}  // namespace plosk
