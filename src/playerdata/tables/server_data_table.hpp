#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "playerdata/records/answer_records.hpp"
#include "playerdata/words/booster_type.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

struct CommonServerDataTable;

// The tuning tables that the game server publishes, and the options read from them. Levels go on to MapData.
// The values here hold until a table says otherwise; PlayerDataManager loads the local tables when it is created.
class ServerDataTable : public MonoSingleton<ServerDataTable> {
 public:
  static constexpr int kDefaultMaxLevel = 40;
  static constexpr int PRICE_COIN_CONTINUE_GAME = 9;

  ServerDataTable() { MAX_LEVEL = kDefaultMaxLevel; }

  // --- Options

  static inline int MAX_LEVEL = kDefaultMaxLevel;
  // The levels from the first that can be opened: MAX_LEVEL, or fewer where the levels in hand end before it, as they
  // do when a damaged level table has given way to the built-in one and the stored options still count the other's.
  static int OpenableLevelCount();
  // The minutes away after which a new session begins.
  int SessionTimeMinute = 10;
  std::array<int, 7> TutorialOpenLevel{};
  // In minutes.
  int StarterPackDurationTime = 0;
  int StarterPackNextTime = -1;
  int StarterPackViewLevel = 20;
  bool SpecialOfferView = false;
  int HalloweenAutoPopup = 1;
  int AD_REWARD_GAME_LEVEL = 100;
  // The wins, and the seconds of play, between two interstitials.
  int InterstitalGameClearCount = 5;
  int InterstitialGamePlayTime = 180;
  bool EnableVororuvCrossPromotion = false;
  bool EnableAndroidAppQuitCrossPromotionPopup = false;

  // The tutorial card that opens with a level, or -1.
  int GetTutorialIndex(int level) const;
  // The address of the help centre.
  static std::string FaqCsUrl();
  // Whether the option is read as a number: a table in which such an option holds none is refused before it is
  // applied.
  static bool IsNumberOption(std::string_view key);
  // These leave `value` alone when the option is absent. Only "1" is true, and a number must be an IsNumberOption.
  void SetOptionValue(const std::string& key, int& value) const;
  void SetOptionValue(const std::string& key, bool& value) const;
  void SetOptionValue(const std::string& key, std::string& value) const;

  // --- Tables. Rows keep the table's order; of two with one key the first counts.

  std::map<std::string, std::string> m_dicTableOption;
  std::vector<PacketDataSpecCoin> m_dicTableCoin;
  std::vector<PacketDataSpecEvent> m_dicTableEvent;
  std::vector<PacketDataSpecEventReward> m_dicTableEventReward;
  std::shared_ptr<CommonServerDataTable> CServerDataTable;

  // Null when there is no such row.
  const PacketDataSpecCoin* FindCoin(int lid) const;
  const PacketDataSpecEvent* FindEvent(int id) const;

  // Begins a refresh: no table counts as loaded any more.
  void InitTable() { listLoadedTable.clear(); }
  // Applies and stores the tables that an answer carries. Returns the names of those that reached the disk.
  std::set<std::string> SetTable(const ResPacketLoadGameTable& answer);
  // Reads the tables that are not loaded yet from their files.
  void LoadTableFromLocalFile();

  // --- Items. The shuffle is no server item: it gives None and NONE, like anything else that has no counterpart.

  static ServerItemIndex GetBoosterItemIndex(BoosterType boosterType);
  static BoosterType GetBoosterTypeFromServerItemIndex(ServerItemIndex itemIndex);

  // --- Texts from the server, which sends none so far

  std::map<std::string, PacketDataLanguageData> m_dicTableLang;

  // Empty, with a warning, for an unknown key.
  std::string GetLangValue(const std::string& key) const;

 private:
  void Apply(const ResPacketLoadGameTable& tables);
  void LoadTableSpecOption(const std::vector<PacketDataOption>& rows);
  void LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows);

  std::set<std::string_view> listLoadedTable;
};

}  // namespace plosk
