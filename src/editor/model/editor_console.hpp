#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace plosk {

// The editor's console: the latest lines of the log, which tell a designer what the server answered and what the
// editor could not do. It listens from the moment it is made, also to lines logged on other threads.
class EditorConsole {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  static constexpr size_t kKept = 200;

  EditorConsole();

  // The latest lines, at most `count`, oldest first.
  std::vector<Line> Latest(size_t count) const;
  // Rises with every line heard, so that a view knows when to show them again.
  uint64_t Heard() const;

 private:
  void Hear(LogLevel level, std::string_view text);

  mutable std::mutex mutex;
  std::deque<Line> lines;
  uint64_t heard = 0;
  // Last, so that it stops before the lines go.
  LogListener listener;
};

}  // namespace plosk
