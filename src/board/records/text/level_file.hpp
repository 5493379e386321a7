#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/records/level_records.hpp"

namespace plosk {

// The server's records of one level, and the file in which designers keep them (docs/levels.md).
struct LevelFile {
  PacketGameLevelData level;
  std::vector<PacketGameMapData> boards;

  // Throws LevelFormatError when the text is not a level file. The level's own texts are not examined.
  static LevelFile Parse(std::string_view text, int gid);
  // The file's text, with the cells in aligned rows. Throws LevelFormatError when a board has no nine rows of nine.
  std::string Format() const;

  // Whether both describe the same level, however their texts are spelled. Throws LevelFormatError.
  bool MeansTheSameAs(const LevelFile& other) const;
  bool operator==(const LevelFile&) const = default;
};

}  // namespace plosk
