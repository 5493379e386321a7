/*
 * Keeps the tuning tables in memory and turns their rows into the values that the game reads. Rows
 * come in by two routes, a server answer through SetTable and the local files through
 * LoadTableFromLocalFile, and both end in Apply. The two share the set of loaded file names:
 * SetTable marks what an answer carried, so a later local load fills only the gaps. InitTable has
 * to run before SetTable, since clearing the marks afterwards would let the files be read over the
 * answer. Options are copied into plain fields, while levels and boards are handed to MapData.
 */
#include "playerdata/tables/server_data_table.hpp"

#include "board/records/map_data.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/settings.hpp"
#include "playerdata/economy_parts.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/tables/local_data_manager.hpp"

namespace plosk {
namespace {

// Each booster and each item stands here once, so the two lookups that search this list undo each
// other. Both return the first match, so a repeated booster or item would be ignored in one
// direction.
constexpr std::pair<BoosterType, ServerItemIndex> kBoosterItems[] = {
    {BoosterType::Hammer, ServerItemIndex::BoosterHammer},
    {BoosterType::CandyPack, ServerItemIndex::BoosterCandyPack},
    {BoosterType::HBomb, ServerItemIndex::BoosterHBomb},
    {BoosterType::VBomb, ServerItemIndex::BoosterVBomb},
    {BoosterType::PrePlusMove, ServerItemIndex::PreBoosterPlusMove},
    {BoosterType::PreHBomb, ServerItemIndex::PreBoosterHBomb},
    {BoosterType::PreSimpleBomb, ServerItemIndex::PreBoosterSimpleBomb},
};

// Every option read as a number, here and by the live events.
constexpr std::string_view kNumberOptions[] = {"MAX_LEVEL",
                                               "SESSION_TIME_MINUTE",
                                               "AD_REWARD_GAME_LEVEL",
                                               "StarterPackDurationTime",
                                               "StarterPackNextTime",
                                               "StarterPackViewLevel",
                                               "AD_INT_COUNT_ANDROID",
                                               "AD_INT_TIME_ANDROID",
                                               "HALLOWEEN_AUTO_POPUP",
                                               "TUTORIAL_LV_1",
                                               "TUTORIAL_LV_2",
                                               "TUTORIAL_LV_3",
                                               "TUTORIAL_LV_4",
                                               "TUTORIAL_LV_5",
                                               "TUTORIAL_LV_6",
                                               "TUTORIAL_LV_7",
                                               "PARTY_TIME_START_LEVEL",
                                               "PARTY_TIME_PROGRESS_TIME",
                                               "PARTY_TIME_PROGRESS_COOL_TIME",
                                               "PARTY_TIME_MOVE_DECREASE_COUNT"};

// A prize of nothing or of an item that the game does not know would spin up and be shown as won, yet give nothing.
bool IsUngrantable(const PacketDataSpecEventReward& prize) {
  if (PlayerDataManager::IsGrantable(static_cast<ServerItemIndex>(prize.item_index), prize.item_amount)) return false;
  LogWarning("the slot prize {} is refused : {} of item {}", prize.id, prize.item_amount, prize.item_index);
  return true;
}

// Works on a copy, so the answer stays whole for SetTable to store. Keys 5, 7, 5 leave the first 5
// and then the 7.
template <class Row>
std::vector<Row> FirstOfEachKey(std::vector<Row> rows, int Row::* key) {
  std::set<int> seen;
  std::erase_if(rows, [&](const Row& row) { return !seen.insert(row.*key).second; });
  return rows;
}

// The pointer leads into the table's own vector, so it must not be kept past an Apply that
// replaces that table.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int Row::* key, int value) {
  const auto found = std::ranges::find(rows, value, key);
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

// Memory is updated before the files are written, so a table that cannot be saved still takes
// effect in this run and is merely missing from the returned names.
std::set<std::string> ServerDataTable::SetTable(const ResPacketLoadGameTable& answer) {
  Apply(answer);
  std::set<std::string> stored;
  const Json tables = ToJson(answer);
  for (const ServerTable& table : kServerTables) {
    if (!tables.contains(table.answerMember)) continue;
    // Marked even if the save below fails, or else LoadTableFromLocalFile would read the older
    // file over the rows just applied.
    listLoadedTable.insert(table.fileName);
    if (LocalDataManager::SaveFile(table.fileName, tables[table.answerMember])) stored.emplace(table.name);
  }
  return stored;
}

void ServerDataTable::LoadTableFromLocalFile() {
  // The level tables grow with every episode, and a start would read them all: levels are read as they are asked for.
  if (!listLoadedTable.contains(kLevelTable.fileName) && !listLoadedTable.contains(kMapTable.fileName)) {
    // Marking both here keeps the loop below from reading them whole. When an answer has brought
    // just one of the two, this block is skipped and the loop reads the other from its file.
    listLoadedTable.insert({kLevelTable.fileName, kMapTable.fileName});
    MapData::ReceiveUnreadTables(LocalDataManager::ReadUnreadLevels);
  }
  ResPacketLoadGameTable tables;
  for (const ServerTable& table : kServerTables) {
    // The insert tests and marks in one step. A table with no readable copy is marked too, so it
    // is not tried again until InitTable; its member stays empty and Apply keeps the earlier
    // values.
    if (listLoadedTable.insert(table.fileName).second) LocalDataManager::ReadTable(table, tables);
  }
  Apply(tables);
}

// An absent table changes nothing, whereas an empty coin or event table clears the rows held.
// Levels go before boards, which need the level list, and the economy parts come last because they
// are handed the finished object.
void ServerDataTable::Apply(const ResPacketLoadGameTable& tables) {
  if (tables.m_SPEC_COIN) m_dicTableCoin = FirstOfEachKey(*tables.m_SPEC_COIN, &PacketDataSpecCoin::lid);
  if (tables.m_SPEC_OPTION) LoadTableSpecOption(*tables.m_SPEC_OPTION);
  LogInfo("Max Level : {}", MAX_LEVEL);
  if (tables.m_SPEC_GAME) MapData::ReceiveServerGameData(*tables.m_SPEC_GAME);
  if (tables.m_SPEC_MAP) LoadTableSpecGameMapData(*tables.m_SPEC_MAP);
  if (tables.m_SPEC_EVENT) {
    m_dicTableEvent = FirstOfEachKey(*tables.m_SPEC_EVENT, &PacketDataSpecEvent::id);
  }
  if (tables.m_SPEC_EVENT_REWARD) {
    m_dicTableEventReward = FirstOfEachKey(*tables.m_SPEC_EVENT_REWARD, &PacketDataSpecEventReward::id);
    // Repeated ids are already gone by now, so a refused prize also hides a later row with its id:
    // of two rows with id 3, the first refused, neither is left.
    std::erase_if(m_dicTableEventReward, IsUngrantable);
  }
  if (PlayerDataManager::economyParts) PlayerDataManager::economyParts->ApplyTables(*this);
}

int ServerDataTable::OpenableLevelCount() {
  // Stops at the first gap. With MAX_LEVEL 40 and levels 1 to 35 and 37 listed, the count is 35.
  int count = 0;
  while (count < MAX_LEVEL && MapData::IsListed(count + 1)) ++count;
  return count;
}

void ServerDataTable::LoadTableSpecGameMapData(const std::vector<PacketGameMapData>& rows) {
  // Boards are kept only for levels that are listed.
  if (MapData::LevelCount() == 0) {
    ResPacketLoadGameTable local;
    LocalDataManager::ReadTable(kLevelTable, local);
    if (local.m_SPEC_GAME) MapData::ReceiveServerGameData(*local.m_SPEC_GAME);
  }
  MapData::ReceiveServerMapData(rows);
}

void ServerDataTable::LoadTableSpecOption(const std::vector<PacketDataOption>& rows) {
  // The texts are replaced whole, but a field whose option is gone from the new table keeps its
  // last value, not its default, because SetOptionValue skips absent keys.
  m_dicTableOption.clear();
  for (const PacketDataOption& row : rows) m_dicTableOption.try_emplace(row.option_id, row.option_value);

  SetOptionValue("MAX_LEVEL", MAX_LEVEL);
  SetOptionValue("SESSION_TIME_MINUTE", SessionTimeMinute);
  SetOptionValue("CP_ENABLE", EnableVororuvCrossPromotion);
  SetOptionValue("AD_REWARD_GAME_LEVEL", AD_REWARD_GAME_LEVEL);
  SetOptionValue("StarterPackDurationTime", StarterPackDurationTime);
  SetOptionValue("SpecialOfferView", SpecialOfferView);
  SetOptionValue("StarterPackNextTime", StarterPackNextTime);
  SetOptionValue("StarterPackViewLevel", StarterPackViewLevel);
  // Entry 0 takes TUTORIAL_LV_1 and entry 6 takes TUTORIAL_LV_7; a longer array would need its
  // further names in kNumberOptions.
  for (size_t i = 0; i < TutorialOpenLevel.size(); ++i) {
    SetOptionValue(fmt::format("TUTORIAL_LV_{}", i + 1), TutorialOpenLevel[i]);
  }
  SetOptionValue("AD_INT_COUNT_ANDROID", InterstitalGameClearCount);
  SetOptionValue("AD_INT_TIME_ANDROID", InterstitialGamePlayTime);
  SetOptionValue("HALLOWEEN_AUTO_POPUP", HalloweenAutoPopup);
}

bool ServerDataTable::IsNumberOption(std::string_view key) {
  return std::ranges::find(kNumberOptions, key) != std::end(kNumberOptions);
}

void ServerDataTable::SetOptionValue(const std::string& key, int& value) const {
  // Comes before the presence test, so that a name missing from kNumberOptions is reported even
  // when the table lacks the option.
  if (!IsNumberOption(key)) LogFault("the option {} is read as a number but not checked as one", key);
  if (!m_dicTableOption.contains(key)) return;
  // Text that is no number gives 0, not the old value. A table file with such text in a listed
  // option is refused when it is read.
  value = ParseInt(m_dicTableOption.at(key)).value_or(0);
  LogInfo("{}__{}", key, value);
}

void ServerDataTable::SetOptionValue(const std::string& key, bool& value) const {
  if (m_dicTableOption.contains(key)) value = m_dicTableOption.at(key) == "1";
}

void ServerDataTable::SetOptionValue(const std::string& key, std::string& value) const {
  if (m_dicTableOption.contains(key)) value = m_dicTableOption.at(key);
}

// With opening levels 2, 5, 9, level 5 gives 1. Entries that no option has set are 0 and would
// match a level of 0.
int ServerDataTable::GetTutorialIndex(int level) const {
  const auto* found = std::ranges::find(TutorialOpenLevel, level);
  return found == TutorialOpenLevel.end() ? -1 : static_cast<int>(found - TutorialOpenLevel.begin());
}

std::string ServerDataTable::FaqCsUrl() { return Settings().String("server.helpUrl"); }

const PacketDataSpecCoin* ServerDataTable::FindCoin(int lid) const {
  return FindRow(m_dicTableCoin, &PacketDataSpecCoin::lid, lid);
}

const PacketDataSpecEvent* ServerDataTable::FindEvent(int id) const {
  return FindRow(m_dicTableEvent, &PacketDataSpecEvent::id, id);
}

ServerItemIndex ServerDataTable::GetBoosterItemIndex(BoosterType boosterType) {
  for (const auto& [booster, item] : kBoosterItems) {
    if (booster == boosterType) return item;
  }
  return ServerItemIndex::None;
}

BoosterType ServerDataTable::GetBoosterTypeFromServerItemIndex(ServerItemIndex itemIndex) {
  for (const auto& [booster, item] : kBoosterItems) {
    if (item == itemIndex) return booster;
  }
  return BoosterType::NONE;
}

std::string ServerDataTable::GetLangValue(const std::string& key) const {
  // Trimming comes first, so a break written as a backslash and an n at either end of the text
  // survives as a real line break.
  if (m_dicTableLang.contains(key))
    return ReplaceAll(std::string(Trim(m_dicTableLang.at(key).lang_value)), "\\n", "\n");
  LogWarning("{} : is null", key);
  return "";
}

}  // namespace plosk
