#pragma once

#include <cstdint>

namespace plosk {

// Counts the changes to what the match search reads of the live board: which piece lies in which cell, each piece's
// colour and state, and each cell's blocker, walls and whether it may be swapped or crushed. A board whose count has
// not moved since its last search holds what it held then, so it need not be searched again.
class BoardChangeCount {
 public:
  static void Note() { ++count; }
  static uint64_t Count() { return count; }

 private:
  static inline uint64_t count = 0;
};

// A member that the match search reads: a write that changes it is a change of the board. It reads as its value.
template <class T>
class BoardState {
 public:
  explicit BoardState(T value) : value(value) {}
  BoardState(const BoardState&) = default;
  BoardState& operator=(const BoardState& other) { return *this = other.value; }
  BoardState& operator=(T newValue) {
    if (newValue != value) {
      value = newValue;
      BoardChangeCount::Note();
    }
    return *this;
  }
  operator T() const { return value; }

 private:
  T value;
};

}  // namespace plosk
