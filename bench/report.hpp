#pragma once

#include <fmt/format.h>

#include <fstream>
#include <string_view>

namespace plosk::bench {

// The machine's load average over the last minute, as /proc/loadavg tells it, to print beside figures that it moves.
inline double LoadAverage() {
  double load = 0;
  std::ifstream("/proc/loadavg") >> load;
  return load;
}

// One line of the table that `./run bench` prints: what was measured, beside the limit it must keep.
inline void PrintFigure(std::string_view figure, std::string_view measured, std::string_view limit, bool holds) {
  fmt::print("{:<46} {:>16} {:>16}   {}\n", figure, measured, limit, holds ? "holds" : "MISSES");
  std::fflush(stdout);
}

// A figure that has no limit of its own, such as what a ratio is taken of.
inline void PrintValue(std::string_view figure, std::string_view measured) {
  fmt::print("{:<46} {:>16}\n", figure, measured);
  std::fflush(stdout);
}

// A line that explains the ones around it, such as what a comparison was made against.
inline void PrintNote(std::string_view note) {
  fmt::print("  {}\n", note);
  std::fflush(stdout);
}

}  // namespace plosk::bench
