#pragma once

#include <vector>

#include "engine/core/log.hpp"

namespace plosk {

// The levels of the lines logged while it lives.
struct LogRecord {
  std::vector<LogLevel> levels;
  LogListener listener{[this](LogLevel level, std::string_view) { levels.push_back(level); }};
};

}  // namespace plosk
