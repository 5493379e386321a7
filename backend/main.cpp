/*
 * Starts the backend on the folders and port from the command line, prints its URL and then waits
 * for SIGINT or SIGTERM; an exception on the way prints its reason and ends with 1.
 */
#include <fmt/format.h>

#include <csignal>

#include "backend/backend.hpp"
#include "engine/core/strings.hpp"

namespace {

using namespace plosk;

backend::BackendOptions ParseArguments(int argc, char** argv) {
  const std::optional<int> port = argc == 4 ? ParseInt(argv[3]) : backend::kDefaultPort;
  if (argc < 3 || argc > 4 || !port || !std::in_range<uint16_t>(*port)) {
    throw std::runtime_error("usage: quendle-plosk-backend CONTENT_DIR STATE_DIR [PORT]");
  }
  return {.content = argv[1], .state = argv[2], .port = *port};
}

}  // namespace

int main(int argc, char** argv) try {
  // Blocked before any thread starts, so that a signal never cuts a save short.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const backend::Backend server(ParseArguments(argc, argv));
  fmt::print("listening on {}\n", server.Url());
  // Flushed so that a program reading this through a pipe sees it while the server still runs.
  std::fflush(stdout);
  int signal = 0;
  // A signal taken gives 0, which becomes the exit code.
  return sigwait(&stopSignals, &signal);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
