#pragma once

// What the fuzzers over the game's own readers share: one engine without a window, on a data folder of its own, that
// never reaches the network and stops at the first fault, since a fault is an exception that the game let escape.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/services/http.hpp"

namespace plosk::fuzz {

inline Engine& TheEngine() {
  static TemporaryFolder data;
  static Engine engine({.dataFolder = data.path, .language = "en"});
  static const LogListener stopAtFaults([](LogLevel level, std::string_view line) {
    if (level != LogLevel::Fault) return;
    fmt::print(stderr, "fault: {}\n", line);
    std::abort();
  });
  static const bool quiet = [] {
    SetConsoleLogLevel(LogLevel::Fault);
    Http().SetUnreachable(true);
    return true;
  }();
  (void)quiet;
  return engine;
}

inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Splits off the first byte, which a fuzzer uses to choose what the rest is.
inline uint8_t TakeChoice(std::string_view& input) {
  if (input.empty()) return 0;
  const auto choice = static_cast<uint8_t>(input.front());
  input.remove_prefix(1);
  return choice;
}

}  // namespace plosk::fuzz
