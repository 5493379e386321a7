/*
 * Checks that a CommandThread hands posted commands to its handler in the order of posting, off
 * the posting thread, and lives through handlers that throw. Each test reads what the handler
 * recorded only after the inner scope has destroyed the thread, since that end first carries out
 * whatever is still queued, and reading earlier would race with it.
 */
#include "engine/audio/command_thread.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace plosk {
namespace {

TEST(CommandThreadTest, CarriesOutEveryCommandInOrderOnItsOwnThreadBeforeItEnds) {
  constexpr int kCount = 5000;
  std::vector<int> done;
  std::vector<std::thread::id> threads;
  {
    CommandThread<int> thread(
        [&](const int& command) {
          done.push_back(command);
          threads.push_back(std::this_thread::get_id());
        },
        [](const std::string&) {});
    for (int command = 0; command < kCount; ++command) thread.Post(command);
  }
  std::vector<int> posted(kCount);
  std::iota(posted.begin(), posted.end(), 0);
  EXPECT_EQ(done, posted);
  EXPECT_EQ(std::ranges::count(threads, std::this_thread::get_id()), 0);
}

// A command that throws would otherwise end the process.
TEST(CommandThreadTest, ACommandThatThrowsIsToldOnceForEachKindAndTheRestAreCarriedOut) {
  std::vector<int> done;
  std::vector<std::string> failures;
  {
    CommandThread<int> thread(
        [&](const int& command) {
          // 77 is divisible by both and throws bad_alloc here, so 14 commands throw bad_alloc and
          // 8 throw an int, yet only two failures are told.
          if (command % 7 == 0) throw std::bad_alloc();
          if (command % 11 == 0) throw command;
          done.push_back(command);
        },
        [&](const std::string& what) { failures.push_back(what); });
    for (int command = 1; command <= 100; ++command) thread.Post(command);
  }
  std::vector<int> expected;
  for (int command = 1; command <= 100; ++command) {
    if (command % 7 != 0 && command % 11 != 0) expected.push_back(command);
  }
  EXPECT_EQ(done, expected);
  EXPECT_EQ(failures, (std::vector<std::string>{std::bad_alloc().what(), "unknown exception"}));
}

}  // namespace
}  // namespace plosk
