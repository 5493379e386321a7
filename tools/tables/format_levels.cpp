// Lines up the rows of hand-written level files: format_levels CONTENT_DIR

#include <fmt/format.h>

#include "playerdata/records/table_sources.hpp"

int main(int argc, char** argv) try {
  if (argc != 2) throw std::runtime_error("usage: format_levels CONTENT_DIR");
  const plosk::TableSources sources(argv[1]);
  for (int gid : sources.LevelNumbers()) sources.WriteLevel(sources.ReadLevel(gid).value());
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
