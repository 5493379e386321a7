#include "playerdata/records/table_sources.hpp"

#include <fmt/format.h>

#include "engine/core/strings.hpp"

namespace plosk {
namespace {

template <class Parse>
auto ParseFile(const Path& path, Parse parse) {
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("cannot be read");
    return parse(*text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
  }
}

// Going through the record checks the types and fills in the members that the file leaves out.
template <class Row>
Json CheckedRows(std::string_view text) {
  return ToJson(FromJsonText<std::vector<Row>>(text));
}

// The file is one object, and numbers need no quotes there.
Json OptionRows(std::string_view text) {
  const Json options = ParseJsonText(text);
  if (!options.is_object()) throw RecordError("not an object");
  std::vector<PacketDataOption> rows;
  for (const auto& [key, value] : options.items()) {
    rows.push_back({key, value.is_number_integer() ? value.dump() : FromJson<std::string>(value)});
  }
  return ToJson(rows);
}

}  // namespace

Json TableSources::Rows(const ServerTable& table) const {
  const Path path = folder / "tables" / fmt::format("{}.json", table.name);
  if (table.name == kCoinTable.name) return ParseFile(path, CheckedRows<PacketDataSpecCoin>);
  if (table.name == kOptionTable.name) return ParseFile(path, OptionRows);
  if (table.name == kEventTable.name) return ParseFile(path, CheckedRows<PacketDataSpecEvent>);
  if (table.name == kEventRewardTable.name) return ParseFile(path, CheckedRows<PacketDataSpecEventReward>);

  Json rows = Json::array();
  for (int gid : LevelNumbers()) {
    const LevelFile file = ReadLevel(gid).value();
    if (table.name == kLevelTable.name) {
      rows.push_back(ToJson(file.level));
    } else {
      for (const PacketGameMapData& board : file.boards) rows.push_back(ToJson(board));
    }
  }
  return rows;
}

std::vector<int> TableSources::LevelNumbers() const {
  std::vector<int> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "levels")) {
    const std::optional<int> gid = ParseInt(entry.path().stem().string());
    if (gid && entry.path() == LevelPath(*gid)) numbers.push_back(*gid);
  }
  std::ranges::sort(numbers);
  return numbers;
}

Path TableSources::LevelPath(int gid) const { return folder / "levels" / fmt::format("{:03}.json", gid); }

std::optional<LevelFile> TableSources::ReadLevel(int gid) const {
  if (!FileExists(LevelPath(gid))) return std::nullopt;
  return ParseFile(LevelPath(gid), [gid](std::string_view text) { return LevelFile::Parse(text, gid); });
}

void TableSources::WriteLevel(const LevelFile& file) const {
  const Path path = LevelPath(file.level.gid);
  if (!WriteFile(path, file.Format())) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace plosk
