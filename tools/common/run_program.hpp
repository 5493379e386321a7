#pragma once

#include <string>
#include <vector>

namespace plosk {

// Runs a program from the search path, without a shell, and tells whether it succeeded. If it cannot be started at
// all, throws an error that names the package to install.
bool RunProgram(std::vector<std::string> words, const std::string& package);

}  // namespace plosk
