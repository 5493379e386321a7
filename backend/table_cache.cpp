#include "backend/table_cache.hpp"

namespace plosk::backend {

// The content folder itself too, in case its tables or levels are replaced as a whole.
TableCache::TableCache(const Path& content)
    : sources(content), watch({content, content / "tables", content / "levels"}) {}

SharedText TableCache::RowsText(const ServerTable& table) { return Get(table).text; }

size_t TableCache::Digest(const ServerTable& table) { return Get(table).digest; }

const TableCache::Built& TableCache::Get(const ServerTable& table) {
  // The events are taken before the files are read, so that a change made while they are read is seen next time.
  if (watch.Changed()) built.clear();
  if (const auto found = built.find(table.name); found != built.end()) return found->second;
  auto text = std::make_shared<const std::string>(JsonText(sources.Rows(table)));
  const size_t digest = std::hash<std::string>{}(*text);
  ++builds;
  return built.insert_or_assign(table.name, Built{std::move(text), digest}).first->second;
}

}  // namespace plosk::backend
