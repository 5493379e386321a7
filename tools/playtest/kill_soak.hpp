#pragma once

#include "playtest/driver_options.hpp"

namespace plosk {

// Starts the game again and again on one profile, with a server, lets the monkey play and buy in it, and ends each
// process with SIGKILL at a random moment: `options.kills` times. Each start must reach the lobby with everything that
// the last process had saved, and with no table older than it had, nor one recorded without its file. Between starts
// the served tables change, so that starts download them. Prints a line of JSON; true when every start was sound.
bool KillSoak(const DriverOptions& options);

}  // namespace plosk
