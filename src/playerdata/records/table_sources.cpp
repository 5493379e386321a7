#include "playerdata/records/table_sources.hpp"

#include <fmt/format.h>

#include <map>
#include <mutex>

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
  // A file listed but gone before it is read, as one removed during the request, is a level no longer there.
  for (int gid : LevelNumbers()) {
    if (const std::optional<LevelFile> file = ReadLevel(gid)) AppendLevelRows(table, *file, rows);
  }
  return rows;
}

Json TableSources::OneLevelRows(const ServerTable& table, int gid) const {
  Json rows = Json::array();
  if (const std::optional<LevelFile> file = ReadLevel(gid)) AppendLevelRows(table, *file, rows);
  return rows;
}

void TableSources::AppendLevelRows(const ServerTable& table, const LevelFile& file, Json& rows) {
  if (table.name == kLevelTable.name) {
    rows.push_back(ToJson(file.level));
  } else {
    for (const PacketGameMapData& board : file.boards) rows.push_back(ToJson(board));
  }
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

namespace {

// The server reads every level for each table it sends, and a level file changes only as a designer saves it: each is
// parsed once, and again only once its time or size has changed.
class LevelCache {
 public:
  static LevelCache& Shared() {
    static LevelCache cache;
    return cache;
  }

  std::optional<LevelFile> Read(const Path& path, int gid) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(path, error);
    const auto size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const std::scoped_lock lock(guard);
    if (const auto found = levels.find(path); found != levels.end() && found->second.time == time &&
                                              found->second.size == size && found->second.file.level.gid == gid)
      return found->second.file;
    LevelFile file = ParseFile(path, [gid](std::string_view text) { return LevelFile::Parse(text, gid); });
    levels.insert_or_assign(path, Entry{time, size, file});
    return file;
  }

  void Forget(const Path& path) {
    const std::scoped_lock lock(guard);
    levels.erase(path);
  }

 private:
  struct Entry {
    std::filesystem::file_time_type time;
    uintmax_t size;
    LevelFile file;
  };
  std::mutex guard;
  std::map<Path, Entry> levels;
};

}  // namespace

std::optional<LevelFile> TableSources::ReadLevel(int gid) const {
  if (!FileExists(LevelPath(gid))) return std::nullopt;
  return LevelCache::Shared().Read(LevelPath(gid), gid);
}

void TableSources::WriteLevel(const LevelFile& file) const {
  const Path path = LevelPath(file.level.gid);
  // A save within the file system's tick of the last one could leave the time as it was.
  LevelCache::Shared().Forget(path);
  if (!WriteFile(path, file.Format())) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace plosk
