/*
 * Starts a child process with the caller's environment and blocks until it ends.
 */
#include "common/run_program.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace plosk {

// `words` must begin with the program's name. It is taken by value because the argument list needs
// writable characters that live through the call.
bool RunProgram(std::vector<std::string> words, const std::string& package) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot run " + words[0] + ": install " + package);
  }
  int status = 0;
  // A status of zero means a normal exit with code 0; another exit code and death by a signal both
  // give false.
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace plosk
