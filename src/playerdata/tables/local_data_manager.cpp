#include "playerdata/tables/local_data_manager.hpp"

#include "board/records/level_rows.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "engine/services/settings.hpp"
#include "playerdata/records/data_encryption.hpp"
#include "playerdata/tables/table_check.hpp"

namespace plosk::LocalDataManager {
namespace {

DataEncryption Cipher() { return DataEncryption(Settings().String("server.tableKey")); }

// Empty for a run that keeps nothing.
Path StoredPath(std::string_view fileName) {
  const Path& folder = Engine::Current().DataFolder();
  return folder.empty() ? Path() : folder / fileName;
}

Path BuiltInPath(std::string_view fileName) { return ContentFolder() / "Table" / fileName; }

// Hands the file's plain text to `read`. False when there is no such file or, with the reason logged, no use in it.
bool ReadContents(const Path& path, const std::function<void(std::string)>& read) {
  if (!FileExists(path)) return false;
  try {
    std::optional<std::string> text = ReadFile(path);
    if (!text) {
      if (path.parent_path() == Engine::Current().DataFolder()) RemovePath(path);
      throw RecordError("it cannot be read");
    }
    std::optional<std::string> plain = Cipher().DecryptString(std::move(*text));
    if (!plain) throw RecordError("it does not decipher");
    read(std::move(*plain));
    return true;
  } catch (const RecordError& error) {
    LogWarning("{} is damaged : {}", path.filename().string(), error.what());
    return false;
  }
}

bool ReadJsonContents(const Path& path, const std::function<void(const Json&)>& read) {
  return ReadContents(path, [&read](std::string_view plain) { read(ParseJsonText(plain)); });
}

void GetFileContents(std::string_view fileName, const std::function<void(const Json&)>& read) {
  if (!ReadJsonContents(StoredPath(fileName), read)) ReadJsonContents(BuiltInPath(fileName), read);
}

void ForgetVersion(const ServerTable& table) {
  ResPacketCheckTableVersion versions = GetTableVersion();
  const auto isTable = [&](const PacketDataTableVersion& version) { return version.table_name == table.name; };
  if (std::erase_if(versions.m_DATA_VERSION, isTable) > 0) SaveTableVersion(versions);
}

bool IsLevelTable(const ServerTable& table) { return table.name == kLevelTable.name || table.name == kMapTable.name; }

// The rows of the stored copy if it is of use, and then true, or else those of the built-in one, as parts of `text`. A
// stored copy found damaged here is asked for again at the next start.
bool ReadLevelRows(const ServerTable& table, bool storedFirst, std::string& text, LevelRows& rows) {
  const auto split = [&](std::string plain) {
    text = std::move(plain);
    rows = SplitLevelRows(text, table.name);
    if (rows.empty() && table.name == kLevelTable.name) throw RecordError("the level list is empty");
  };
  const Path stored = StoredPath(table.fileName);
  if (storedFirst && ReadContents(stored, split)) return true;
  if (FileExists(stored)) ForgetVersion(table);
  ReadContents(BuiltInPath(table.fileName), split);
  return false;
}

// Null rows empty the member.
void SetMember(ResPacketLoadGameTable& tables, const ServerTable& table, const Json* rows) {
  VisitMembers(tables, [&]<class Rows>(const std::string& name, Rows& member) {
    if (name == table.answerMember) member = rows ? FromJson<Rows>(*rows) : Rows();
  });
}

// The rows may also be wrapped as the editor's load commands answer them: {"game": [...]}. A file that the game would
// refuse from its server counts as damaged.
auto RowsInto(const ServerTable& table, ResPacketLoadGameTable& tables) {
  return [&](const Json& json) {
    SetMember(tables, table, json.contains(table.name) ? &json[table.name] : &json);
    if (const auto why = TableCheck::StoredRefusalOf(tables)) {
      SetMember(tables, table, nullptr);
      throw RecordError(*why);
    }
  };
}

}  // namespace

MapData::UnreadLevels ReadUnreadLevels(bool levelsDamaged, bool boardsDamaged) {
  const auto texts = std::make_shared<std::pair<std::string, std::string>>();
  LevelRows levelRows, boardRows;
  const bool storedLevels = ReadLevelRows(kLevelTable, !levelsDamaged, texts->first, levelRows);
  const bool storedBoards = ReadLevelRows(kMapTable, !boardsDamaged, texts->second, boardRows);
  MapData::UnreadLevels levels = JoinLevelRows(levelRows, boardRows, texts);
  const auto bare = std::ranges::find_if(levels, [](const auto& level) { return level.boards.empty(); });
  if (bare == levels.end() || !(storedLevels || storedBoards)) return levels;
  LogWarning("the stored level tables are refused : level {} has no board", bare->gid);
  return ReadUnreadLevels(true, true);
}

void ReadTable(const ServerTable& table, ResPacketLoadGameTable& tables) {
  GetFileContents(table.fileName, RowsInto(table, tables));
}

bool ExistLocalTableFile(std::string_view tableName) {
  const auto* table = std::ranges::find(kServerTables, tableName, &ServerTable::name);
  if (table == kServerTables.end()) return false;
  if (IsLevelTable(*table)) return FileExists(StoredPath(table->fileName));
  ResPacketLoadGameTable unused;
  return ReadJsonContents(StoredPath(table->fileName), RowsInto(*table, unused));
}

bool SaveFile(std::string_view fileName, const Json& json) {
  const Path path = StoredPath(fileName);
  return !path.empty() && WriteFile(path, Cipher().EncryptString(JsonText(json)));
}

ResPacketCheckTableVersion GetTableVersion() {
  ResPacketCheckTableVersion versions;
  GetFileContents(kTableVersionFile, [&](const Json& json) { versions = FromJson<ResPacketCheckTableVersion>(json); });
  return versions;
}

void SaveTableVersion(const ResPacketCheckTableVersion& versions) {
  if (!versions.m_DATA_VERSION.empty()) SaveFile(kTableVersionFile, ToJson(versions));
}

}  // namespace plosk::LocalDataManager
