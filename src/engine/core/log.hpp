#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace plosk {

// A fault is a mistake in the program or its content. The game carries on, but a test or a driver run fails.
enum class LogLevel { Info, Warning, Error, Fault };

void WriteLog(LogLevel level, std::string_view line);

// A line is formatted in place, so that logging one allocates nothing of its own.
template <class... Args>
void LogAt(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
  fmt::memory_buffer line;
  fmt::format_to(fmt::appender(line), format, std::forward<Args>(args)...);
  WriteLog(level, std::string_view(line.data(), line.size()));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  LogAt(LogLevel::Info, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  LogAt(LogLevel::Warning, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  LogAt(LogLevel::Error, format, std::forward<Args>(args)...);
}

template <class... Args>
void LogFault(fmt::format_string<Args...> format, Args&&... args) {
  LogAt(LogLevel::Fault, format, std::forward<Args>(args)...);
}

// Lines below this level stay off standard error. Listeners still hear them.
void SetConsoleLogLevel(LogLevel level);

// Hears every line logged while it lives.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler handler;
};

// Logs the exception being handled as a fault.
void LogCurrentException(std::string_view where);

// Runs a hook or callback so that an exception ends only that call.
template <class Call>
void Guarded(std::string_view where, Call&& call) {
  try {
    std::forward<Call>(call)();
  } catch (...) {
    LogCurrentException(where);
  }
}

}  // namespace plosk
