#include "engine/services/preference_file.hpp"

#include <sqlite3.h>

#include <limits>
#include <stdexcept>

#include "engine/core/log.hpp"

namespace plosk {
namespace fs = std::filesystem;
namespace {

constexpr int kLockWaitMilliseconds = 1000;
// The one table that the file holds, as SQLite keeps its statement.
constexpr const char* kTable = "preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

struct StoreFailure : std::runtime_error {
  explicit StoreFailure(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}
  // As opposed to a sound file that is locked or out of reach.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
  int code;
};

int Check(int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw StoreFailure(code);
  return code;
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

Preferences::Value ValueAt(sqlite3_stmt* row, int column) {
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: return sqlite3_column_int(row, column);
    case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
    case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // SQLite's way of storing it.
    default: return TextAt(row, column);
  }
}

int Bind(sqlite3_stmt* statement, int at, int value) { return sqlite3_bind_int(statement, at, value); }
int Bind(sqlite3_stmt* statement, int at, float value) { return sqlite3_bind_double(statement, at, value); }
int Bind(sqlite3_stmt* statement, int at, const std::string& value) {
  return sqlite3_bind_text(statement, at, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// Moves the database and its journal to a name that no earlier damaged one has.
bool SetAside(const Path& path) {
  std::error_code error;
  std::string aside = path.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", path.string(), number);
  for (const char* suffix : {"-wal", "-shm", ""}) fs::rename(path.string() + suffix, aside + suffix, error);
  if (!error) LogError("The preferences were damaged and have been set aside as {}", aside);
  return !error;
}

// A file name as SQLite reads it from the path of a "file:" address.
std::string AddressOf(const Path& path, std::string_view query) {
  std::string address = "file:";
  for (const char c : fs::absolute(path).string()) {
    if (c == '?' || c == '#' || c == '%') {
      address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    } else {
      address += c;
    }
  }
  return address + "?" + std::string(query);
}

}  // namespace

void PreferenceFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void PreferenceFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

std::unique_ptr<PreferenceFile> PreferenceFile::Open(const Path& path, Preferences::Values& values) {
  std::error_code ignored;
  fs::create_directories(path.parent_path(), ignored);
  for (bool isFirstTry = true;; isFirstTry = false) {
    try {
      std::unique_ptr<PreferenceFile> file(new PreferenceFile(path));
      values = file->ReadAll();
      return file;
    } catch (const StoreFailure& failure) {
      if (isFirstTry && failure.IsDamage() && SetAside(path)) continue;
      LogError("Cannot open {}, so progress will not be kept: {}", path.string(), failure.what());
      try {
        values = ReadUnchanged(path);
      } catch (const StoreFailure& unread) {
        LogError("Cannot read {} either: {}", path.string(), unread.what());
      }
      return nullptr;
    }
  }
}

// A folder that cannot be written to has no room for the journal that a shared read needs, so the file is then read as
// one that nobody changes.
Preferences::Values PreferenceFile::ReadUnchanged(const Path& path) {
  if (!fs::is_regular_file(path)) return {};
  for (const char* query : {"mode=ro", "immutable=1"}) {
    sqlite3* opened = nullptr;
    const int code =
        sqlite3_open_v2(AddressOf(path, query).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    PreferenceFile file;
    file.database.reset(opened);
    try {
      Check(code);
      file.RequireOwnSchema();
      return file.ReadAll();
    } catch (const StoreFailure&) {
      if (std::string_view(query) != "mode=ro") throw;
    }
  }
  return {};
}

PreferenceFile::PreferenceFile(const Path& path) {
  sqlite3* opened = nullptr;
  const int code = sqlite3_open(path.c_str(), &opened);
  database.reset(opened);
  Check(code);
  // SQLite quietly opens a file that it may not write to for reading only, and would fail only at the first save.
  if (sqlite3_db_readonly(opened, "main") == 1) throw StoreFailure(SQLITE_READONLY);
  sqlite3_busy_timeout(opened, kLockWaitMilliseconds);
  RequireIntact();
  // A save need not wait for the disk: a power cut can then lose the last saves, but cannot tear one.
  Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
  Execute(fmt::format("CREATE TABLE IF NOT EXISTS {}", kTable).c_str());
  put = Prepare("REPLACE INTO preferences (key, value) VALUES (?, ?)");
  remove = Prepare("DELETE FROM preferences WHERE key = ?");
}

void PreferenceFile::RequireIntact() {
  // Closing would otherwise write the journal into a file that is to be kept as it was found.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // First, as the check of the rows works out each constraint that the file gives them.
  RequireOwnSchema();
  const Statement check = Prepare("PRAGMA integrity_check(1)");
  Check(sqlite3_step(check.get()));
  if (TextAt(check.get(), 0) != "ok") throw StoreFailure(SQLITE_CORRUPT);
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// A view, a trigger, a constraint or a computed column would run whatever the file says at each read, save or check,
// such as a view of endless rows that no read finishes, so the file may hold nothing but the table as the game makes
// it.
void PreferenceFile::RequireOwnSchema() {
  const Statement others = Prepare("SELECT count(*) FROM sqlite_master WHERE sql IS NOT 'CREATE TABLE ' || ?");
  Check(sqlite3_bind_text(others.get(), 1, kTable, -1, SQLITE_STATIC));
  Check(sqlite3_step(others.get()));
  if (sqlite3_column_int(others.get(), 0) != 0) throw StoreFailure(SQLITE_CORRUPT);
}

Preferences::Values PreferenceFile::ReadAll() {
  Preferences::Values values;
  const Statement rows = Prepare("SELECT key, value FROM preferences");
  while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) values.emplace(TextAt(rows.get(), 0), ValueAt(rows.get(), 1));
  return values;
}

std::optional<std::string> PreferenceFile::Write(const Preferences::Values& values, const Preferences::Keys& changed) {
  try {
    Execute("BEGIN IMMEDIATE");
    for (const std::string& key : changed) {
      const auto entry = values.find(key);
      WriteKey(key, entry == values.end() ? nullptr : &entry->second);
    }
    Execute("COMMIT");
    return std::nullopt;
  } catch (const StoreFailure& failure) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    return failure.what();
  }
}

void PreferenceFile::WriteKey(const std::string& key, const Preferences::Value* value) {
  sqlite3_stmt* statement = value ? put.get() : remove.get();
  Check(Bind(statement, 1, key));
  if (value) Check(std::visit([statement](const auto& held) { return Bind(statement, 2, held); }, *value));
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  Check(code);
}

void PreferenceFile::Execute(const char* sql) { Check(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

PreferenceFile::Statement PreferenceFile::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

}  // namespace plosk
