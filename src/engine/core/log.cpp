/*
 * Passes lines to standard error and then to the listeners, in the order they registered. One lock
 * covers both, so threads take turns. Listeners are kept as pointers, which their owners add and
 * remove.
 */
#include "engine/core/log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <mutex>
#include <vector>

namespace plosk {
namespace {

struct Log {
  std::shared_ptr<spdlog::logger> console = spdlog::stderr_color_mt("game");
  // Recursive, so that a handler can itself log a line.
  std::recursive_mutex mutex;
  std::vector<const LogListener::Handler*> listeners;
};

Log& TheLog() {
  static Log log;
  return log;
}

spdlog::level::level_enum ToConsoleLevel(LogLevel level) {
  // In the order of LogLevel, whose value is the index: Fault is 3, so critical.
  constexpr std::array kLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};
  return kLevels[static_cast<size_t>(level)];
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  log.console->log(ToConsoleLevel(level), "{}", line);
  for (const auto* listener : log.listeners) (*listener)(level, line);
}

void SetConsoleLogLevel(LogLevel level) { TheLog().console->set_level(ToConsoleLevel(level)); }

LogListener::LogListener(Handler handler) : handler(std::move(handler)) {
  const std::lock_guard lock(TheLog().mutex);
  // The member's address, as the parameter has been moved from.
  TheLog().listeners.push_back(&this->handler);
}

LogListener::~LogListener() {
  // Waits for a line being delivered on another thread, so the handler is not destroyed during its
  // call.
  const std::lock_guard lock(TheLog().mutex);
  std::erase(TheLog().listeners, &handler);
}

void LogCurrentException(std::string_view where) {
  try {
    // Throws the current exception again to learn its type; outside a catch block this would end
    // the program.
    throw;
  } catch (const std::exception& error) {
    LogFault("Fault in {}: {}", where, error.what());
  } catch (...) {
    LogFault("Fault in {}: unknown exception", where);
  }
}

}  // namespace plosk
