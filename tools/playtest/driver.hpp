#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/scene.hpp"
#include "playtest/driver_options.hpp"

namespace plosk {

namespace backend {
class Backend;
}

// Runs the real application without a window, on a simulated clock, and works it through the same input as a finger.
class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  // Carries out one line. The answer has "ok", and "error" if that is false; a fault on the way fails the command.
  Json Run(std::string_view line);

  // --- For commands. A command fails by throwing. ---
  using Words = std::vector<std::string>;
  using Command = std::function<Json(Driver&, const Words& arguments)>;
  using Commands = std::map<std::string, Command>;

  void Step();
  void Wait(double seconds);
  // Steps until the condition holds; throws, naming `what`, once so many seconds have passed.
  void WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view what);
  // These take screen points.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, int steps = 6);

  Json State();
  // The log lines, the stand-ins' events and the sounds since the last call.
  Json TakeLog();
  // Quits and starts again on the same profile.
  void Restart();
  // The faults logged since the last call, which then no longer fail the command that is running.
  std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

  // Whether the game was given a server at all, and whether it is up just now.
  bool HasBackend() const { return !options.backend.empty(); }
  bool IsBackendUp() const { return backend != nullptr; }
  // Takes the server down, or brings it back at the same address with what it had stored.
  void SetBackendUp(bool up);

  // Gives `restart` a truly new process. Without it the engine is rebuilt in this one.
  std::function<void(const DriverOptions&)> replaceProcess;

  const DriverOptions& Options() const { return options; }

 private:
  void Boot();

  DriverOptions options;
  std::optional<TemporaryFolder> scratch;
  std::unique_ptr<backend::Backend> backend;
  // Where the server listens, kept while it is down.
  int backendPort = 0;
  std::string backendUrl;
  Json lines = Json::array(), events = Json::array(), sounds = Json::array();
  std::vector<std::string> faults;
  LogListener listener;
  Object lifetime;
  std::optional<Engine> engine;
};

// The argument at that place, as a number; throws if it is missing or not one.
double NumberAt(const Driver::Words& arguments, size_t index);
const std::string& WordAt(const Driver::Words& arguments, size_t index);

// For a command that has nothing to say but that it worked.
Driver::Command Silent(std::function<void(Driver&, const Driver::Words&)> action);

void AddGeneralCommands(Driver::Commands& commands);

}  // namespace plosk
