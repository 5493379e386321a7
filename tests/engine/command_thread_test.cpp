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
    CommandThread<int> thread([&](const int& command) {
      done.push_back(command);
      threads.push_back(std::this_thread::get_id());
    });
    for (int command = 0; command < kCount; ++command) thread.Post(command);
  }
  std::vector<int> posted(kCount);
  std::iota(posted.begin(), posted.end(), 0);
  EXPECT_EQ(done, posted);
  EXPECT_EQ(std::ranges::count(threads, std::this_thread::get_id()), 0);
}

}  // namespace
}  // namespace plosk
