#include "playerdata/records/table_sources.hpp"

#include <fmt/format.h>
#include <sys/stat.h>

#include <ctime>
#include <map>
#include <mutex>

#include "engine/core/strings.hpp"

namespace plosk {
namespace {

template <class Parse>
auto ParseText(const Path& path, const std::optional<std::string>& text, Parse parse) {
  try {
    if (!text) throw std::runtime_error("cannot be read");
    return parse(*text);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
  }
}

template <class Parse>
auto ParseFile(const Path& path, Parse parse) {
  return ParseText(path, ReadFile(path), parse);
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

namespace {

// What the system changes with every write or replacement of a file. A copy that keeps the time and size of the file
// before it, as an archive or a copy that keeps times makes, still gets a status change time of its own, which no
// program can set, and a file renamed over the path another inode.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  int64_t changed = 0;
  int64_t modified = 0;

  bool operator==(const FileStamp&) const = default;
};

int64_t Nanoseconds(const timespec& time) { return (int64_t{time.tv_sec} * 1'000'000'000) + time.tv_nsec; }

// The file system keeps a file's times to its clock's tick, a few milliseconds here and up to two seconds elsewhere, so
// a write in place of the same size within that tick of the file's last change leaves its stamp as it was. A file whose
// times are not safely older than the moment it was looked at is racy: its stamp vouches for what was read then, and
// for no later look.
constexpr int64_t kTickNanoseconds = 2'000'000'000;

int64_t Now() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

bool IsRacy(const FileStamp& stamp, int64_t lookedAt) {
  return std::max(stamp.changed, stamp.modified) > lookedAt - kTickNanoseconds;
}

// None unless a plain file is there, through any links.
std::optional<FileStamp> StampOf(const Path& path) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return FileStamp{status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_ctim),
                   Nanoseconds(status.st_mtim)};
}

// The server reads every level for each table it sends, and a level file changes only as a designer saves it: each is
// parsed once, and again only once its file has been written or replaced; a racy one is read again at each look until
// its times are safely old, and parsed only if its text changed. A level is let go once its file is gone, so that an
// editor that makes and removes levels leaves a long-running server no bigger.
class LevelCache {
 public:
  static LevelCache& Shared() {
    static LevelCache cache;
    return cache;
  }

  std::optional<LevelFile> Read(const Path& content, int gid, const Path& path) {
    const int64_t lookedAt = Now();
    const std::optional<FileStamp> stamp = StampOf(path);
    const std::scoped_lock lock(guard);
    Entry* kept = Find(content, gid);
    if (kept && stamp && kept->stamp == *stamp && !kept->racy) return kept->file;
    if (stamp) ++reads;
    const std::optional<std::string> text = stamp ? ReadFile(path) : std::nullopt;
    // Removed since it was looked at, as during a request.
    if (!stamp || (!text && !StampOf(path))) {
      Forget(content, gid);
      return std::nullopt;
    }
    const size_t digest = text ? std::hash<std::string>{}(*text) : 0;
    // Read again, as its stamp changed or vouched only for an earlier look, and found as it was: nothing to parse.
    if (kept && text && kept->digest == digest) {
      kept->stamp = *stamp;
      kept->racy = IsRacy(*stamp, lookedAt);
      return kept->file;
    }
    ++parses;
    LevelFile file = ParseText(path, text, [gid](std::string_view text) { return LevelFile::Parse(text, gid); });
    folders[content].insert_or_assign(gid, Entry{*stamp, IsRacy(*stamp, lookedAt), digest, file});
    return file;
  }

  // Lets go of the folder's levels that are not among those listed, in rising order.
  void KeepListed(const Path& content, const std::vector<int>& listed) {
    const std::scoped_lock lock(guard);
    const auto folder = folders.find(content);
    if (folder == folders.end()) return;
    std::erase_if(folder->second, [&](const auto& level) { return !std::ranges::binary_search(listed, level.first); });
    if (folder->second.empty()) folders.erase(folder);
  }

  void ForgetLevel(const Path& content, int gid) {
    const std::scoped_lock lock(guard);
    Forget(content, gid);
  }

  int Parses() {
    const std::scoped_lock lock(guard);
    return parses;
  }

  int Reads() {
    const std::scoped_lock lock(guard);
    return reads;
  }

  size_t Kept(const Path& content) {
    const std::scoped_lock lock(guard);
    const auto folder = folders.find(content);
    return folder == folders.end() ? 0 : folder->second.size();
  }

 private:
  struct Entry {
    FileStamp stamp;
    bool racy = false;
    // Of the file's text.
    size_t digest = 0;
    LevelFile file;
  };

  // Under the guard.
  Entry* Find(const Path& content, int gid) {
    const auto folder = folders.find(content);
    if (folder == folders.end()) return nullptr;
    const auto found = folder->second.find(gid);
    return found == folder->second.end() ? nullptr : &found->second;
  }
  void Forget(const Path& content, int gid) {
    const auto folder = folders.find(content);
    if (folder == folders.end()) return;
    folder->second.erase(gid);
    if (folder->second.empty()) folders.erase(folder);
  }

  std::mutex guard;
  // By content folder, then by level.
  std::map<Path, std::map<int, Entry>> folders;
  int parses = 0;
  int reads = 0;
};

}  // namespace

std::vector<int> TableSources::LevelNumbers() const {
  std::vector<int> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "levels")) {
    const std::optional<int> gid = ParseInt(entry.path().stem().string());
    if (gid && entry.path() == LevelPath(*gid)) numbers.push_back(*gid);
  }
  std::ranges::sort(numbers);
  LevelCache::Shared().KeepListed(folder, numbers);
  return numbers;
}

Path TableSources::LevelPath(int gid) const { return folder / "levels" / fmt::format("{:03}.json", gid); }

std::optional<LevelFile> TableSources::ReadLevel(int gid) const {
  return LevelCache::Shared().Read(folder, gid, LevelPath(gid));
}

void TableSources::WriteLevel(const LevelFile& file) const {
  const Path path = LevelPath(file.level.gid);
  // Two saves within the clock's tick could leave a file of the same size on an inode used again, all times alike.
  LevelCache::Shared().ForgetLevel(folder, file.level.gid);
  if (!WriteFile(path, file.Format())) throw std::runtime_error(path.string() + ": cannot be written");
}

size_t TableSources::KeptLevels() const { return LevelCache::Shared().Kept(folder); }

int TableSources::LevelParses() { return LevelCache::Shared().Parses(); }

int TableSources::LevelReads() { return LevelCache::Shared().Reads(); }

}  // namespace plosk
