#pragma once

#include "playtest/driver.hpp"

namespace plosk {

// Plays at random for so many seconds of game time, drawing from its own generator seeded by the driver's seed: taps on
// buttons and anywhere, drags on the board and elsewhere, the back key, pauses, jumps of the wall clock, and the server
// going down and coming back, with coins to spend. It fails, naming the seed and the last steps, at a fault, at a stock
// below zero, or when a minute goes by in which the game would take no tap and no swap. Says how much it did.
Json RunMonkey(Driver& driver, double gameSeconds);

// monkey HOURS
void AddMonkeyCommand(Driver::Commands& commands);

}  // namespace plosk
