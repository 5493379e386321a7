#pragma once

#include <cstdint>

namespace plosk {

// Counts the changes to one part of the live board. Whatever has read that part since the count last moved may take
// it to hold what it held then.
template <class Part>
class ChangeCount {
 public:
  static void Note() { ++count; }
  static uint64_t Count() { return count; }

 private:
  static inline uint64_t count = 0;
};

// What the match search reads: which piece lies in which cell, each piece's colour and state, and each cell's blocker,
// walls and whether it may be swapped or crushed. A board whose count has not moved since its last search holds what
// it held then, so it need not be searched again.
using BoardChangeCount = ChangeCount<struct MatchSearchPart>;
// What gravity reads: which piece lies in which cell and whether it may move, the cells' links, whether a cell takes
// falling pieces, which way they leave it and whether they may slide in. While it is still, a cell whose piece could go
// nowhere can still go nowhere.
using GravityChangeCount = ChangeCount<struct GravityPart>;

// A change that both read.
struct SearchAndGravityChange {
  static void Note() {
    BoardChangeCount::Note();
    GravityChangeCount::Note();
  }
};

// A member that is read through a count: a write that changes it is a change of the board. It reads as its value.
template <class T, class Count = BoardChangeCount>
class BoardState {
 public:
  explicit BoardState(T value) : value(value) {}
  BoardState(const BoardState&) = default;
  BoardState& operator=(const BoardState& other) { return *this = other.value; }
  BoardState& operator=(T newValue) {
    if (newValue != value) {
      value = newValue;
      Count::Note();
    }
    return *this;
  }
  operator T() const { return value; }

 private:
  T value;
};

template <class T>
using GravityState = BoardState<T, GravityChangeCount>;

}  // namespace plosk
