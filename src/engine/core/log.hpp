#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace plosk {

// A fault is a mistake in the program or its content. The game carries on, but a test or a driver run fails.
enum class LogLevel { Info, Warning, Error, Fault };

void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogFault(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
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
