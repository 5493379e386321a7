#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <utility>
#include <vector>

#include "board/records/side.hpp"

namespace plosk {

// Cells along each edge of a board.
inline constexpr int kBoardSize = 9;

// A cell: x is the column from the left, y the row from the bottom.
struct BoardPosition {
  int x = 0;
  int y = 0;

  constexpr bool IsOnBoard() const { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }
  constexpr BoardPosition Offset(int dx, int dy) const { return {x + dx, y + dy}; }
  constexpr BoardPosition Toward(Side side, int steps = 1) const {
    return Offset(Utils::SideOffsetX(side) * steps, Utils::SideOffsetY(side) * steps);
  }
  auto operator<=>(const BoardPosition&) const = default;
};

// Every cell in the order in which the rules scan a board: column by column, each from the bottom.
inline constexpr auto kAllPositions = [] {
  std::array<BoardPosition, kBoardSize * kBoardSize> positions;
  for (int i = 0; i < kBoardSize * kBoardSize; ++i) positions[i] = {i / kBoardSize, i % kBoardSize};
  return positions;
}();

// Values by cell, kept in the order in which they were added, since level texts are written in that order.
template <class Value>
class PositionMap {
 public:
  using Entry = std::pair<BoardPosition, Value>;

  // Null when the cell has no value.
  Value* Find(BoardPosition position) { return FindIn(entries, position); }
  const Value* Find(BoardPosition position) const { return FindIn(entries, position); }
  bool Contains(BoardPosition position) const { return Find(position) != nullptr; }

  // Adds a default value when the cell has none.
  Value& operator[](BoardPosition position) {
    if (Value* value = Find(position)) return *value;
    return entries.emplace_back(position, Value{}).second;
  }

  void Remove(BoardPosition position) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.first == position; });
  }

  void clear() { entries.clear(); }
  bool empty() const { return entries.empty(); }
  size_t size() const { return entries.size(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  bool operator==(const PositionMap&) const = default;

 private:
  static auto* FindIn(auto& list, BoardPosition position) {
    const auto found = std::ranges::find(list, position, &Entry::first);
    return found == list.end() ? nullptr : &found->second;
  }

  std::vector<Entry> entries;
};

}  // namespace plosk
