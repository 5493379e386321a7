// Whatever the readers accept must be playable data, and must come back unchanged from being written and read again.

#include <cstdlib>

#include "board/records/map_data.hpp"
#include "board/records/text/level_file.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

// A level file, or else the texts of a level and one board on a line each.
LevelFile RecordsFrom(std::string_view input) {
  if (input.starts_with('{')) return LevelFile::Parse(input, 1);
  std::vector<std::string> lines = Split(input, '\n');
  lines.resize(10);
  return {{.collect_data = lines[7], .game_mode = ParseInt(lines[9]).value_or(0), .map_mode = lines[8]},
          {{.board_data = lines[0],
            .drop = lines[1],
            .drop_block_prob = lines[2],
            .map_param = lines[3],
            .moving = lines[4],
            .road = lines[5],
            .rotation = lines[6]}}};
}

std::optional<MapData> Read(std::string_view input) {
  try {
    const LevelFile file = RecordsFrom(input);
    return MapData(file.level, file.boards);
  } catch (const LevelFormatError&) {
    return std::nullopt;
  }
}

MapData Rewritten(const MapData& level) { return {level.ToRecord(), level.ToBoardRecords()}; }

void Check(MapData level) {
  // The first writing may drop what the format cannot say.
  const MapData settled = Rewritten(level);
  if (Rewritten(settled) != settled) std::abort();

  for (MapBoardData& board : level.listBoardData) {
    if (board.GetChipCount() == 0) continue;
    board.InitForGamePlay(level);
    board.FirstChipGeneration();
  }
}

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plosk::SetConsoleLogLevel(plosk::LogLevel::Fault);
  if (auto level = plosk::Read({reinterpret_cast<const char*>(data), size})) plosk::Check(std::move(*level));
  return 0;
}
