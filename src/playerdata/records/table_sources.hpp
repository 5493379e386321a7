#pragma once

#include <optional>
#include <vector>

#include "board/records/text/level_file.hpp"
#include "engine/core/files.hpp"
#include "playerdata/records/table_records.hpp"

namespace plosk {

// The plain files of a content folder from which the server tables are made, by the build and by the backend alike.
// A file that cannot be read or written throws a std::runtime_error that names it.
class TableSources {
 public:
  explicit TableSources(Path contentFolder) : folder(std::move(contentFolder)) {}

  // The table as an array of the server's records.
  Json Rows(const ServerTable& table) const;
  // The rows of the level or board table that come from one level's file: none when it has no file.
  Json OneLevelRows(const ServerTable& table, int gid) const;

  // The numbers of the levels that have a file, in rising order.
  std::vector<int> LevelNumbers() const;
  Path LevelPath(int gid) const;
  // None when the level has no file.
  std::optional<LevelFile> ReadLevel(int gid) const;
  void WriteLevel(const LevelFile& file) const;
  // How many of the folder's levels are kept parsed: those read, until a listing of the folder or a read finds their
  // files gone.
  size_t KeptLevels() const;
  // How many times any level's file has been parsed in this process.
  static int LevelParses();
  // How many times any level's file has been read in this process, parsed or not.
  static int LevelReads();

 private:
  static void AppendLevelRows(const ServerTable& table, const LevelFile& file, Json& rows);

  Path folder;
};

}  // namespace plosk
