/*
 * Checks that a lock on a folder keeps out a second holder, in the same process or another, and
 * ends with its holder. Where another process is needed, a forked child takes the lock and sleeps
 * until the test kills it.
 */
#include "engine/services/profile_lock.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/game_test.hpp"

namespace plosk {
namespace {

// A process that takes the lock, says so, and waits to be killed.
pid_t HoldInAnotherProcess(const Path& folder) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    const ProfileLock lock(folder);
    if (write(ready[1], "x", 1) != 1) _exit(1);
    for (;;) pause();
  }
  char byte = 0;
  // Closed before the read, so a child that ends without writing gives end of file and the
  // exception below, not an endless wait.
  close(ready[1]);
  if (read(ready[0], &byte, 1) != 1) throw std::runtime_error("the holder did not start");
  close(ready[0]);
  return child;
}

void Kill(pid_t child) {
  kill(child, SIGKILL);
  // The signal alone does not wait: only once the child has been reaped is its lock sure to be
  // gone.
  waitpid(child, nullptr, 0);
}

TEST(ProfileLock, OneCopyOfTheGameForEachFolder) {
  const TemporaryFolder one, two;
  {
    const ProfileLock first(one.path);
    EXPECT_THROW(ProfileLock{one.path}, ProfileInUse);
    EXPECT_NO_THROW(ProfileLock{two.path});
  }
  EXPECT_NO_THROW(ProfileLock{one.path});
}

// The file stays behind after a crash, but the lock went with the process.
TEST(ProfileLock, ACopyThatWasKilledHoldsNothing) {
  const TemporaryFolder folder;
  const pid_t holder = HoldInAnotherProcess(folder.path);
  EXPECT_THROW(ProfileLock{folder.path}, ProfileInUse);
  Kill(holder);
  EXPECT_TRUE(FileExists(folder.path / "running.lock"));
  EXPECT_NO_THROW(ProfileLock{folder.path});
}

TEST_F(GameTest, ASecondCopyOnAProfileInUseQuitsAndTheProfileIsFreeOnceTheFirstIsGone) {
  const TemporaryFolder folder;
  const pid_t first = HoldInAnotherProcess(folder.path);
  EXPECT_THROW(Boot("--data " + folder.path.string()), ProfileInUse);
  EXPECT_EQ(log.Count("The game is already running on " + folder.path.string()), 1);
  Kill(first);
  // The same folder boots now, so the refused attempt left no hold on it.
  Boot("--data " + folder.path.string());
  Do({"wait 3", "level 1", "autoplay 1"});
}

}  // namespace
}  // namespace plosk
