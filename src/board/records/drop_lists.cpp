/*
 * Converts generators' drop lists to level text and measures their weights. The reading and
 * writing of single tokens is left to MapData, so both kinds of list share one notation.
 */
#include "board/records/drop_lists.hpp"

#include <fmt/format.h>

#include "board/records/map_data.hpp"

namespace plosk {

int GetGeneratorSpecialBlockIndex(std::string_view token) {
  const auto* found = std::ranges::find(kWeightedDropTokens, token);
  return found == kWeightedDropTokens.end() ? -1 : static_cast<int>(found - kWeightedDropTokens.begin());
}

void MapDataDropBlock::SetToken(std::string_view token) {
  chipType = MapData::GetChipTypeFromString(token);
  chipColor = MapData::GetChipColorFromString(token);
}

std::string MapDataDropBlock::Token() const { return MapData::GetChipJsonFormat(chipType, chipColor); }

bool MapDataGeneratorDrop::IsAllRandomValue() const {
  return std::ranges::all_of(dropBlocks, &MapDataDropBlock::IsRandom);
}

std::string MapDataGeneratorDrop::GetJsonFormat(BoardPosition generator) const {
  std::vector<std::string> entries;
  // Random pieces are written too, since an entry's place is its turn to drop. Seven random ones
  // at column 3, row 8 give "38=0:0:0:0:0:0:0".
  for (const MapDataDropBlock& drop : dropBlocks) entries.push_back(drop.IsRandom() ? "0" : drop.Token());
  return fmt::format("{}{}={}", generator.x, generator.y, fmt::join(entries, ":"));
}

// Each weight is limited before it is added, so a negative one counts as 0 and cannot cancel out
// the others.
int MapDataGeneratorSpecialDrop::TotalProb() const {
  int total = 0;
  for (const MapDataDropProbBlock& drop : dropBlocks) total += std::clamp(drop.prob, 0, kMaxWeight);
  return total;
}

std::string MapDataGeneratorSpecialDrop::GetJsonFormat(BoardPosition generator) const {
  std::vector<std::string> entries;
  for (const MapDataDropProbBlock& drop : dropBlocks) {
    if (drop.prob > 0) entries.push_back(fmt::format("{}-{}", drop.Token(), drop.prob));
  }
  return entries.empty() ? "" : fmt::format("GS|{}{}={}", generator.x, generator.y, fmt::join(entries, ":"));
}

}  // namespace plosk
