#pragma once

#include "engine/core/json.hpp"

// What the running level looks like from outside.
namespace plosk::level_reader {

// The `level` member of the driver's state; null when no level is running.
Json State();

bool HasResult();
// The turn is over, its goal items have landed, and the level waits for a move.
bool IsAtRest();

// Throws unless nothing is counted as busy and each piece lies in exactly one cell. For a level at rest.
void CheckBoard();

}  // namespace plosk::level_reader
