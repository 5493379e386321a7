#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/scene.hpp"

namespace plosk {

// Keeps the log of a test, and fails the test for any fault that it does not claim.
class LogWatch {
 public:
  LogWatch() { SetConsoleLogLevel(LogLevel::Error); }
  ~LogWatch() { EXPECT_THAT(faults, testing::IsEmpty()); }

  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }
  // How many lines so far contain the text.
  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const auto& line) { return line.find(text) != line.npos; }));
  }

  std::vector<std::string> lines;

 private:
  std::vector<std::string> faults;
  LogListener listener{[this](LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level == LogLevel::Fault) faults.emplace_back(line);
  }};
};

// A running engine with no game in it.
class EngineTest : public testing::Test {
 protected:
  LogWatch log;
  Engine engine{{.language = "en"}};
  Node& root = Node::Root();
};

}  // namespace plosk
