#include "playerdata/tables/table_check.hpp"

#include <set>

#include "board/records/design_rules.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/tables/local_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk::TableCheck {
namespace {

using Tables = ResPacketLoadGameTable;

// The rows that the game will hold once the answer is applied: the answer's own, or else those of the table file.
template <class Row>
std::span<const Row> RowsAfter(const Tables& answer, OptionalRows<Row> Tables::* member, const ServerTable& table,
                               Tables& files) {
  if (answer.*member) return *(answer.*member);
  if (!(files.*member)) LocalDataManager::ReadTable(table, files);
  return files.*member ? std::span<const Row>(*(files.*member)) : std::span<const Row>();
}

// Of two rows with one key, the first counts, as it does when the options are applied.
const std::string* OptionValue(std::span<const PacketDataOption> options, std::string_view key) {
  const auto found = std::ranges::find(options, key, &PacketDataOption::option_id);
  return found == options.end() ? nullptr : &found->option_value;
}

std::optional<std::string> OptionRefusal(std::span<const PacketDataOption> options) {
  std::set<std::string_view> seen;
  for (const PacketDataOption& option : options) {
    if (!seen.insert(option.option_id).second || !ServerDataTable::IsNumberOption(option.option_id)) continue;
    if (!ParseInt(option.option_value)) {
      return fmt::format("the option {} is not a number : {}", option.option_id, option.option_value);
    }
  }
  if (const std::string* maxLevel = OptionValue(options, "MAX_LEVEL");
      maxLevel && ParseInt(*maxLevel).value_or(0) < 1) {
    return fmt::format("the option MAX_LEVEL opens no level : {}", *maxLevel);
  }
  return std::nullopt;
}

// A level's boards as the level tables keep them: board `mid` in place mid - 1 of the level's count, the last board
// of a number in its place.
std::vector<PacketGameMapData> BoardsOf(const PacketGameLevelData& level, std::span<const PacketGameMapData> boards) {
  std::vector<std::optional<PacketGameMapData>> places(std::clamp(level.map_count, 0, MapData::kMaxBoards));
  for (const PacketGameMapData& board : boards) {
    if (board.gid == level.gid && board.mid >= 1 && board.mid <= std::ssize(places)) places[board.mid - 1] = board;
  }
  std::vector<PacketGameMapData> kept;
  for (auto& place : places) {
    if (place) kept.push_back(std::move(*place));
  }
  return kept;
}

std::optional<std::string> LevelRefusal(std::span<const PacketGameLevelData> levels,
                                        std::span<const PacketGameMapData> boards) {
  std::set<int> seen;
  for (const PacketGameLevelData& level : levels) {
    if (!seen.insert(level.gid).second) continue;
    try {
      CheckPlayRules(MapData(level, BoardsOf(level, boards)));
    } catch (const LevelFormatError& error) {
      return fmt::format("level {} cannot be played : {}", level.gid, error.what());
    }
  }
  return std::nullopt;
}

// Every level that the lobby will show must be listed.
std::optional<std::string> ReachRefusal(std::span<const PacketGameLevelData> levels,
                                        std::span<const PacketDataOption> options) {
  const std::string* text = OptionValue(options, "MAX_LEVEL");
  const int maxLevel = text ? ParseInt(*text).value_or(0) : ServerDataTable::MAX_LEVEL;
  std::set<int> listed;
  for (const PacketGameLevelData& level : levels) listed.insert(level.gid);
  for (int gid = 1; gid <= maxLevel; ++gid) {
    if (!listed.contains(gid)) return fmt::format("level {} is not listed, but MAX_LEVEL is {}", gid, maxLevel);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> StoredRefusalOf(const Tables& table) {
  if (table.m_SPEC_GAME && table.m_SPEC_GAME->empty()) return "the level list is empty";
  // A pack on sale that sells no coins would still cost the store's price, which is what the shop shows.
  const auto sellsForLess = [](const PacketDataSpecCoin& pack) {
    return pack.coin < 0 || (pack.coin == 0 && pack.view != 0) || !(pack.price >= 0);
  };
  if (const auto* packs = table.m_SPEC_COIN ? &*table.m_SPEC_COIN : nullptr) {
    if (const auto pack = std::ranges::find_if(*packs, sellsForLess); pack != packs->end()) {
      return fmt::format("the coin pack {} sells {} coins for {} dollars", pack->lid, pack->coin, pack->price);
    }
  }
  return table.m_SPEC_OPTION ? OptionRefusal(*table.m_SPEC_OPTION) : std::nullopt;
}

std::optional<std::string> RefusalOf(const Tables& answer) {
  if (auto why = StoredRefusalOf(answer)) return why;
  const bool levelsChange = answer.m_SPEC_GAME || answer.m_SPEC_MAP;
  if (!levelsChange && !answer.m_SPEC_OPTION) return std::nullopt;

  Tables files;
  const auto levels = RowsAfter(answer, &Tables::m_SPEC_GAME, kLevelTable, files);
  if (levelsChange) {
    if (auto why = LevelRefusal(levels, RowsAfter(answer, &Tables::m_SPEC_MAP, kMapTable, files))) return why;
  }
  return ReachRefusal(levels, RowsAfter(answer, &Tables::m_SPEC_OPTION, kOptionTable, files));
}

}  // namespace plosk::TableCheck
