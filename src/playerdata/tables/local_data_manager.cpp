#include "playerdata/tables/local_data_manager.hpp"

#include "engine/core/log.hpp"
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

// Hands the file's JSON to `read`. False when there is no such file or, with the reason logged, no use in it.
bool ReadContents(const Path& path, const std::function<void(const Json&)>& read) {
  if (!FileExists(path)) return false;
  try {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) {
      if (path.parent_path() == Engine::Current().DataFolder()) RemovePath(path);
      throw RecordError("it cannot be read");
    }
    const std::optional<std::string> plain = Cipher().DecryptString(*text);
    if (!plain) throw RecordError("it does not decipher");
    read(ParseJsonText(*plain));
    return true;
  } catch (const RecordError& error) {
    LogWarning("{} is damaged : {}", path.filename().string(), error.what());
    return false;
  }
}

void GetFileContents(std::string_view fileName, const std::function<void(const Json&)>& read) {
  if (!ReadContents(StoredPath(fileName), read)) ReadContents(BuiltInPath(fileName), read);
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

void ReadTable(const ServerTable& table, ResPacketLoadGameTable& tables) {
  GetFileContents(table.fileName, RowsInto(table, tables));
}

bool ExistLocalTableFile(std::string_view tableName) {
  const auto* table = std::ranges::find(kServerTables, tableName, &ServerTable::name);
  ResPacketLoadGameTable unused;
  return table != kServerTables.end() && ReadContents(StoredPath(table->fileName), RowsInto(*table, unused));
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
