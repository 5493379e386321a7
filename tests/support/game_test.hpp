#pragma once

#include "playtest/driver.hpp"
#include "support/engine_test.hpp"

namespace plosk {

// The whole game on a fresh profile, worked through the driver. A test may also reach into the running game.
class GameTest : public testing::Test {
 protected:
  // Takes the driver's options: "--seed 3 --backend content". The first command calls it if the test has not.
  void Boot(std::string_view options = "") {
    driver.reset();
    driver.emplace(DriverOptions::Parse(SplitWords(options)));
  }

  Json Try(std::string_view command) {
    if (!driver) Boot();
    return driver->Run(command);
  }

  // Runs a command that must succeed.
  Json Do(std::string_view command) {
    Json answer = Try(command);
    EXPECT_TRUE(answer["ok"]) << command << ": " << answer["error"];
    return answer;
  }

  void Do(std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands) Do(command);
  }

  LogWatch log;
  std::optional<Driver> driver;
};

}  // namespace plosk
