#pragma once

#include <map>
#include <string>

#include "backend/answer_body.hpp"
#include "backend/folder_watch.hpp"
#include "playerdata/records/table_sources.hpp"

namespace plosk::backend {

// The server tables as the backend sends them. Each is built from the content folder's files as it is first asked
// for, and again only once a file there has been written, added, removed or renamed, by the editor's saves or by
// hand, so that a request costs the same however many levels there are.
class TableCache {
 public:
  explicit TableCache(const Path& content);

  // The table's rows as the text of a JSON array, which stays as it is for whoever holds it after the table is built
  // again. Throws std::runtime_error, naming the file, when one is damaged.
  SharedText RowsText(const ServerTable& table);
  // A hash of that text, which changes with the table.
  size_t Digest(const ServerTable& table);
  // How many times a table has been built from the files.
  int Builds() const { return builds; }

 private:
  struct Built {
    SharedText text;
    size_t digest = 0;
  };

  const Built& Get(const ServerTable& table);

  TableSources sources;
  FolderWatch watch;
  std::map<std::string_view, Built> built;
  int builds = 0;
};

}  // namespace plosk::backend
