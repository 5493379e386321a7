/*
 * Prepares a board for play and draws its random pieces. InitForGamePlay expands weights into
 * lists in which a colour appears as often as its weight, and the later draws pick evenly from
 * them, so it has to run before FirstChipGeneration. Loaded chips and generator drops count
 * colours from 1, the random list from 0.
 */
#include "board/records/map_board_data.hpp"
#include "board/records/map_data.hpp"
#include "engine/core/random.hpp"

namespace plosk {
namespace {

constexpr int kMaxRedraws = 100;
constexpr int kAddedColourWeight = 20;
constexpr int kAddedGeneratorWeight = 30;
// Values of `chips` from here up are marks rather than colours.
constexpr int kFirstMarkChip = 9;

// Whether the cell's colour completes a line of three or a square.
bool MakesMatch(const MapBoardData& board, int x, int y) {
  const auto same = [&](int dx, int dy) { return board.GetChip(x + dx, y + dy) == board.GetChip(x, y); };
  for (Side side : Utils::allSides) {
    const int dx = Utils::SideOffsetX(side);
    const int dy = Utils::SideOffsetY(side);
    const bool slanted = dx != 0 && dy != 0;
    // On a straight side, two equal cells beyond or one on each side make three in a row. On a
    // slanted side, the diagonal cell and both cells beside it make a square.
    if (same(dx, dy) && (slanted ? same(dx, 0) && same(0, dy) : same(2 * dx, 2 * dy) || same(-dx, -dy))) return true;
  }
  return false;
}

// What the cell holds before the random pieces are drawn.
int StartingChip(const MapBoardData& board, BoardPosition cell) {
  const IBlockType block = board.blocks[cell];
  if (!board.slots[cell]) return MapBoardData::kNoChip;
  if (block == IBlockType::None) return board.chips[cell];
  // Lifts a lower value to kRandomChip, so that a covered cell still gets a piece drawn.
  if (MapData::IsBlockTypeIncludingChip(block)) return std::max(board.chips[cell], MapBoardData::kRandomChip);
  if (MapData::IsNumberChocolate(block) && board.inOrder[cell] == 1) {
    // The colour is the distance in the enum: a kind three places after NumberChocolate gives 3,
    // which FirstChipGeneration finally stores as 2.
    return ToInt(block) - ToInt(IBlockType::NumberChocolate);
  }
  return MapBoardData::kNoChip;
}

void AddGeneratorColour(PositionMap<MapDataGeneratorSpecialDrop>& generators) {
  std::vector<int> unused{1, 2, 3, 4, 5, 6};
  for (const auto& [cell, generator] : generators) {
    for (const MapDataDropProbBlock& drop : generator.dropBlocks) {
      // An entry with no weight does not count as use of its colour.
      if (drop.prob > 0) std::erase(unused, drop.chipColor);
    }
  }
  if (generators.empty() || unused.empty()) return;
  const int colour = Random().Pick(unused);
  for (auto& [cell, generator] : generators) {
    // Colour c goes to entry c - 1 in every generator, replacing what stood there.
    generator.dropBlocks[colour - 1] = {{colour, ChipType::SimpleChip}, kAddedGeneratorWeight};
  }
}

}  // namespace

void MapBoardData::InitForGamePlay(MapData& level) {
  chipCount = GetChipCount();
  // Without a positive weight the list would be empty, and GetRandomChip would give 0 each time.
  if (chipCount == 0) level_text::Reject("no colour has a weight", GetDropBlockProbJsonFormat());
  dropRandomChipColor = GenerateRandomList(dropBlockProb);
  level.dropRandomBringDown = GenerateRandomList(level.dropBringDownProb);
  for (MapDataMovingSlot& area : listMovingSlot) area.InitForGamePlay();
  for (MapDataRotationSlot& area : listRotationSlot) area.InitForGamePlay();
  if (level.target == GoalTarget::Digging) level.InitForDiggingMode();
}

// Fixed cells are settled first, so that each random draw is checked against them. The shift from
// 1-based to 0-based colours comes last, because MakesMatch would otherwise compare two
// numberings. It lowers colours on each call, so a board goes through this once.
void MapBoardData::FirstChipGeneration() {
  for (BoardPosition cell : kAllPositions) chips[cell] = StartingChip(*this, cell);
  for (BoardPosition cell : kAllPositions) {
    if (chips[cell] == kRandomChip) NewRandomChipFirstGeneration(cell.x, cell.y, true);
  }
  for (BoardPosition cell : kAllPositions) {
    if (chips[cell] > 0 && chips[cell] < kFirstMarkChip) --chips[cell];
  }
}

void MapBoardData::NewRandomChipFirstGeneration(int x, int y, bool unmatching) {
  // At most 101 draws; the last one stays even if it matches, since a board with a single colour
  // could never avoid a match.
  for (int redraws = 0; redraws <= kMaxRedraws; ++redraws) {
    chips(x, y) = GetRandomChip() + 1;
    if (!unmatching || !MakesMatch(*this, x, y)) return;
  }
}

int MapBoardData::GetChipCount() const {
  return static_cast<int>(std::ranges::count_if(dropBlockProb, [](int weight) { return weight > 0; }));
}

int MapBoardData::GetRandomChip() const { return dropRandomChipColor.empty() ? 0 : Random().Pick(dropRandomChipColor); }

int MapBoardData::GetRandomChipExceptOneColor(int exceptColorId) const {
  std::vector<int> others = dropRandomChipColor;
  std::erase(others, exceptColorId);
  // When no other colour is in the list, the excluded one is returned after all.
  return others.empty() ? exceptColorId : Random().Pick(others);
}

void MapBoardData::AddChipTypeInRandomList(PositionMap<MapDataGeneratorSpecialDrop>& liveGenerators) {
  std::vector<int> unused{0, 1, 2, 3, 4, 5};
  for (int colour : dropRandomChipColor) std::erase(unused, colour);
  // Twenty more entries in a list of 100 give the new colour 20 chances in 120. The board's
  // weights stay as they were, so preparing it again drops the addition.
  if (!unused.empty()) dropRandomChipColor.insert(dropRandomChipColor.end(), kAddedColourWeight, Random().Pick(unused));
  AddGeneratorColour(liveGenerators);
}

// Weights {2, 0, 3} give {0, 0, 2, 2, 2}, so an even pick returns index 2 three times in five. A
// negative weight adds nothing.
std::vector<int> MapBoardData::GenerateRandomList(std::span<const int> weights) {
  std::vector<int> list;
  for (int i = 0; i < std::ssize(weights); ++i) list.insert(list.end(), std::clamp(weights[i], 0, kMaxWeight), i);
  return list;
}

}  // namespace plosk
