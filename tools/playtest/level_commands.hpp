#pragma once

#include <stdexcept>

#include "board/records/board_position.hpp"
#include "playtest/driver.hpp"

namespace plosk {

// The level neither takes a move nor comes to a result.
struct Stall : std::runtime_error {
  using runtime_error::runtime_error;
};

// The screen point of a cell of the running level, counted from the bottom left.
Vec2 PointOfCell(BoardPosition cell);

// Enters a level, given by its number or its file, and runs until the board takes a swap.
void EnterLevel(Driver& driver, const std::string& numberOrFile);
// Plays so many moves, or to the result, and checks the board after each.
void Autoplay(Driver& driver, int moves = std::numeric_limits<int>::max());
// Runs a won level's bonus phase to its end.
void AwaitBonusPhase(Driver& driver);

// level, swap, cell, settle and autoplay.
void AddLevelCommands(Driver::Commands& commands);

}  // namespace plosk
