#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/records/board_position.hpp"
#include "board/records/chip_type.hpp"

namespace plosk {

// The pieces that a weighted list can drop; entry k of the list belongs to token k.
inline constexpr std::array<std::string_view, 27> kWeightedDropTokens{
    "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
    "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

// -1 when the token is not one of them.
int GetGeneratorSpecialBlockIndex(std::string_view token);

// A piece that a generator drops. Its colour is 1 to 6, or 0 for a random one, also during play.
struct MapDataDropBlock {
  int chipColor = 0;
  ChipType chipType = ChipType::SimpleChip;

  void SetToken(std::string_view token);
  std::string Token() const;
  bool IsRandom() const { return chipType == ChipType::SimpleChip && chipColor == 0; }
  bool operator==(const MapDataDropBlock&) const = default;
};

struct MapDataDropProbBlock : MapDataDropBlock {
  int prob = 0;

  bool operator==(const MapDataDropProbBlock&) const = default;
};

// The pieces that a generator drops in order.
struct MapDataGeneratorDrop {
  std::array<MapDataDropBlock, 7> dropBlocks;

  bool IsAllRandomValue() const;
  std::string GetJsonFormat(BoardPosition generator) const;
  bool operator==(const MapDataGeneratorDrop&) const = default;
};

// The pieces that a generator draws by weight.
struct MapDataGeneratorSpecialDrop {
  std::array<MapDataDropProbBlock, kWeightedDropTokens.size()> dropBlocks;

  int TotalProb() const;
  // Empty when no entry has a weight.
  std::string GetJsonFormat(BoardPosition generator) const;
  bool operator==(const MapDataGeneratorSpecialDrop&) const = default;
};

}  // namespace plosk
