#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/application.hpp"
#include "engine/core/date_time.hpp"

namespace plosk {

struct DriverOptions {
  // Throws on anything it does not understand.
  static DriverOptions Parse(const std::vector<std::string>& words);

  // Empty for a fresh temporary profile.
  Path data;
  uint64_t seed = 1;
  DateTime now = DateTime::FromParts(2026, 3, 2, 10);
  std::string language = "en";
  std::optional<glm::ivec2> size;
  // Draws every frame in a real window, still on the simulated clock: for measuring what a window costs, and for
  // pictures of the window as it is shown.
  bool windowed = false;
  // Keeps the lines logged, for `log`. The benchmarks leave them, since keeping them allocates.
  bool keepsLog = true;
  StartScene start = StartScene::Game;
  // The content folder that a backend serves a copy of; empty for no server at all.
  Path backend;
  // As "KEY=VALUE".
  std::vector<std::string> prefs;
  std::vector<std::string> settings;
  Path script;

  // "FROM-TO" or a level file.
  std::string sweep;
  int seeds = 1;
  // A table for people rather than JSON.
  bool table = false;
  // Where a sweep lists every play, as CSV.
  Path record;

  // How many times the soak kills the game.
  int kills = 0;

  // Holds the temporary profile and the backend's files. A restart hands it on to the next process.
  Path scratch;
};

// Splits at blanks. A word in double quotes may hold blanks, and keeps its quotes.
std::vector<std::string> SplitWords(std::string_view line);

}  // namespace plosk
