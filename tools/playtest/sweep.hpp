#pragma once

#include <string>
#include <vector>

#include "playtest/driver_options.hpp"

namespace plosk {

// Autoplays each level of `options.sweep` with each seed, on all cores, and prints a row of a table for each. Every
// play has a process and a profile of its own. True when none stalled, faulted or crashed.
bool Sweep(const DriverOptions& options);

// The levels of "FROM-TO" or of a single number, which must be levels of the episodes; else the one level file.
std::vector<std::string> LevelsOf(const std::string& rangeOrFile);

}  // namespace plosk
