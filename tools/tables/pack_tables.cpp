// Checks the levels and writes the enciphered built-in tables: pack_tables CONTENT_DIR OUT_DIR

#include <fmt/format.h>

#include "board/records/design_rules.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/answer_records.hpp"
#include "playerdata/records/data_encryption.hpp"
#include "playerdata/records/table_sources.hpp"

namespace plosk {
namespace {

int MaxLevel(const TableSources& sources) {
  for (const auto& option : FromJson<std::vector<PacketDataOption>>(sources.Rows(kOptionTable))) {
    if (option.option_id == "MAX_LEVEL") return ParseInt(option.option_value).value_or(0);
  }
  throw std::runtime_error("the options lack MAX_LEVEL");
}

// Levels past the last one that players can reach may be drafts, but they too must be readable.
void CheckLevels(const TableSources& sources) {
  const int maxLevel = MaxLevel(sources);
  // The numbers must run from 1 to the maximum without a gap. The second loop can't ensure that,
  // as it takes its numbers from the sources: with a maximum of 3, levels 1, 2 and 3 must each
  // have a file.
  for (int gid = 1; gid <= maxLevel; ++gid) {
    if (!FileExists(sources.LevelPath(gid))) throw std::runtime_error(sources.LevelPath(gid).string() + " is missing");
  }
  for (int gid : sources.LevelNumbers()) {
    const LevelFile file = sources.ReadLevel(gid).value();
    try {
      // Building the map is the readability check for drafts; the design rules apply only up to
      // the maximum.
      const MapData level(file.level, file.boards);
      if (gid <= maxLevel) CheckDesignRules(level);
    } catch (const LevelFormatError& error) {
      // Puts the level's path before the message, so that a failed run shows which file to mend.
      throw std::runtime_error(fmt::format("{}: {}", sources.LevelPath(gid).string(), error.what()));
    }
  }
}

void PackTables(const Path& content, const Path& out) {
  const TableSources sources(content);
  // Runs before the first write, so a bad level stops the run with no table written.
  CheckLevels(sources);

  const Json settings = ParseJsonText(ReadFile(content / "settings.json").value_or(""));
  const DataEncryption cipher(settings.at("server").at("tableKey"));
  const auto write = [&](std::string_view fileName, const Json& json) {
    if (!WriteFile(out / fileName, cipher.EncryptString(JsonText(json)))) throw std::runtime_error("writing failed");
  };

  // The built-in tables are version 0, older than anything that a server has.
  ResPacketCheckTableVersion versions;
  for (const ServerTable& table : kServerTables) {
    write(table.fileName, sources.Rows(table));
    // Ids count from 1 in the order of kServerTables: the size is read before the push, so the
    // first table gets 0 + 1 = 1.
    versions.m_DATA_VERSION.push_back({static_cast<int>(versions.m_DATA_VERSION.size()) + 1, std::string(table.name)});
  }
  // Written last because the loop above fills the list.
  write(kTableVersionFile, ToJson(versions));
}

}  // namespace
}  // namespace plosk

int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: pack_tables CONTENT_DIR OUT_DIR");
  plosk::PackTables(argv[1], argv[2]);
  return 0;
} catch (const std::exception& error) {
  // Failures thrown as exceptions end here, and the exit code 1 tells the calling script.
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
