#pragma once

#include <dlfcn.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace plosk::bench {

// What has reached the graphics driver and SDL's renderer so far, as the counter preloaded into the bench counts it:
// the driver's draw calls, SDL's render calls (which SDL's own software renderer runs one command each), and presents.
struct DriverCalls {
  long draws = 0, renderCalls = 0, presents = 0;
};

// Nothing unless the counter is preloaded.
inline std::optional<DriverCalls> DriverCallsNow() {
  using Read = void (*)(long*, long*, long*, const char**);
  static const auto read = reinterpret_cast<Read>(dlsym(RTLD_DEFAULT, "plosk_bench_driver_calls"));
  if (read == nullptr) return std::nullopt;
  DriverCalls calls;
  const char* uncounted = nullptr;
  read(&calls.draws, &calls.renderCalls, &calls.presents, &uncounted);
  if (uncounted != nullptr) throw std::runtime_error(std::string("the driver's ") + uncounted + " is not counted");
  return calls;
}

}  // namespace plosk::bench
