/*
 * Boots the engine, feeds it commands given as lines of text and answers in JSON. Run looks up the
 * first word in a shared table and passes the rest to that command, which works the game through
 * Step, Wait, Tap and Drag. Exceptions and logged faults both end up as a failed answer. Log
 * lines, events and sounds pile up until TakeLog empties them. Boot serves the constructor and
 * Restart alike, so whatever has to hold for every new engine is set there.
 */
#include "playtest/driver.hpp"

#include "backend/backend.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/services/http.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "engine/services/wall_clock.hpp"
#include "platform/standins/event_log.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playtest/level_commands.hpp"
#include "playtest/level_reader.hpp"
#include "playtest/monkey.hpp"
#include "playtest/screen_reader.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"

namespace plosk {
namespace {

using Kind = InputEvent::Kind;

const Driver::Commands& AllCommands() {
  static const Driver::Commands commands = [] {
    Driver::Commands all;
    AddGeneralCommands(all);
    AddLevelCommands(all);
    AddMonkeyCommand(all);
    return all;
  }();
  return commands;
}

// The value of "KEY=VALUE" is JSON where it parses as such, and otherwise a text.
std::pair<std::string, Json> Assignment(const std::string& text) {
  // Splits at the first equals sign only: "a=b=c" has the key "a" and the value "b=c".
  const size_t equals = text.find('=');
  if (equals == std::string::npos) throw std::invalid_argument("expected KEY=VALUE, not " + text);
  const std::string value = text.substr(equals + 1);
  return {text.substr(0, equals), Json::accept(value) ? Json::parse(value) : Json(value)};
}

void SetPreference(const std::string& assignment) {
  const auto [key, value] = Assignment(assignment);
  // Integers are numbers too, so they must be tested first: 3 is stored as an int and 3.5 as a
  // float. Other JSON, such as true, is stored as its text.
  if (value.is_number_integer()) return Prefs().SetInt(key, value);
  if (value.is_number()) return Prefs().SetFloat(key, value);
  Prefs().SetString(key, value.is_string() ? value.get<std::string>() : value.dump());
}

}  // namespace

// The result refers into `arguments` and lives no longer than they do. Run uses it as well, so an
// empty line fails as a missing argument.
const std::string& WordAt(const Driver::Words& arguments, size_t index) {
  if (index >= arguments.size()) throw std::invalid_argument("an argument is missing");
  return arguments[index];
}

double NumberAt(const Driver::Words& arguments, size_t index) {
  const auto number = ParseDouble(WordAt(arguments, index));
  if (!number) throw std::invalid_argument(arguments[index] + " is not a number");
  return *number;
}

Driver::Command Silent(std::function<void(Driver&, const Driver::Words&)> action) {
  return [action = std::move(action)](Driver& driver, const Driver::Words& words) {
    action(driver, words);
    return Json::object();
  };
}

Driver::Driver(DriverOptions given)
    : options(std::move(given)), listener([this](LogLevel level, std::string_view line) {
        if (options.keepsLog) lines.push_back(line);
        if (level == LogLevel::Fault) faults.emplace_back(line);
      }) {
  // Only a folder made here is owned by the driver. The paths are written back to the options, so
  // that a process started from them by Restart finds the same profile.
  if (options.scratch.empty()) options.scratch = scratch.emplace().path;
  if (options.data.empty()) options.data = options.scratch / "profile";
  std::filesystem::create_directories(options.data);
  if (!options.backend.empty()) {
    const Path served = options.scratch / "content";
    // Content that is already there is kept, so a later process on the same scratch folder goes on
    // with it.
    if (!std::filesystem::exists(served))
      std::filesystem::copy(options.backend, served, std::filesystem::copy_options::recursive);
    SetBackendUp(true);
  }
  EventLog::onRecorded.Connect(lifetime, [this](const Json& event) { events.push_back(event); });
  Boot();
}

Driver::~Driver() {
  if (engine) engine->Quit();
}

void Driver::Boot() {
  EngineOptions setup = OptionsFor(options.start);
  setup.dataFolder = options.data;
  setup.seed = options.seed;
  setup.language = options.language;
  setup.pixels = options.size.value_or(setup.pixels);
  setup.windowed = options.windowed;
  engine.emplace(std::move(setup));

  Clock().Simulate(options.now);
  // Without a server requests are cut off, unless a setting named "backend" below names one.
  Http().SetUnreachable(!HasBackend());
  if (HasBackend()) Settings().Set("backend", backendUrl);
  for (const std::string& setting : options.settings) {
    const auto [key, value] = Assignment(setting);
    Settings().Set(key, value);
    if (key == "backend") Http().SetUnreachable(false);
  }
  // Taken out of the options and so applied once. Settings are applied at every boot, but
  // repeating the preferences after a restart would overwrite what the game has stored since.
  for (const std::string& preference : std::exchange(options.prefs, {})) SetPreference(preference);
  Audio().onPlayed = [this](std::string_view clip) { sounds.push_back(clip); };
  Launch(options.start);
}

// The first start asks for port 0, which lets the system pick a free one. The port it got is kept,
// so the next start listens at the same address.
void Driver::SetBackendUp(bool up) {
  if (!HasBackend() || up == IsBackendUp()) return;
  if (!up) return backend.reset();
  backend = std::make_unique<backend::Backend>(backend::BackendOptions{
      .content = options.scratch / "content", .state = options.scratch / "state", .port = backendPort});
  backendPort = backend->Port();
  backendUrl = backend->Url();
}

void Driver::Restart() {
  // Carries the simulated time over; otherwise the new engine would start again at the time first
  // given.
  options.now = Clock().Now();
  engine->Quit();
  engine.reset();
  // With faults pending the process stays, since they are held in its memory and Run has yet to
  // report them.
  if (replaceProcess && faults.empty()) {
    backend.reset();
    replaceProcess(options);
  }
  Boot();
}

Json Driver::Run(std::string_view line) {
  Json answer{{"ok", true}};
  try {
    Words words = SplitWords(line);
    const auto command = AllCommands().find(WordAt(words, 0));
    if (command == AllCommands().end()) throw std::invalid_argument("there is no command named " + words[0]);
    words.erase(words.begin());
    answer.update(command->second(*this, words));
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // A fault overrides even a command that succeeded or threw. The first is reported and the rest
  // are dropped with it, so none carries over to the next line.
  if (!faults.empty()) answer = {{"ok", false}, {"error", std::exchange(faults, {}).front()}};
  return answer;
}

void Driver::Step() { engine->Step(); }

void Driver::Wait(double seconds) { engine->RunFor(seconds); }

void Driver::WaitUntil(const std::function<bool()>& condition, double seconds, std::string_view what) {
  // The condition is tested before the time, so one that already holds costs no step. The limit
  // counts unscaled engine time, which moves on only as the engine steps.
  for (const double end = Time().unscaledNow + seconds; !condition(); Step()) {
    if (Time().unscaledNow > end) throw std::runtime_error(fmt::format("waited {} s in vain for {}", seconds, what));
  }
}

void Driver::Tap(Vec2 point) { Drag(point, point, 0); }

// Each event gets a step of its own, so the game sees press, moves and release one after another.
// With 6 steps the moves land at 1/6, 2/6 and so on up to the end point. Tap passes 0, which skips
// the loop and with it the division by `steps`.
void Driver::Drag(Vec2 from, Vec2 to, int steps) {
  const auto send = [this](Kind kind, Vec2 position) {
    Input().Push({.kind = kind, .position = position});
    Step();
  };
  send(Kind::PointerDown, from);
  for (int i = 1; i <= steps; ++i)
    send(Kind::PointerMove, Mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
  send(Kind::PointerUp, to);
}

Json Driver::State() {
  Json popups = Json::array();
  for (const Ref<Popup>& popup : PopupManager::Instance().OpenPopups()) popups.push_back(NameOf(popup->m_PopupType));
  const PlayerDataManager& player = PlayerDataManager::Instance();
  Json boosters;
  const auto count = [&](const auto& types) {
    for (const BoosterType type : types) boosters[NameOf(type)] = player.GetBoosterCount(type);
  };
  count(player.enableBoosterIndexes);
  count(player.enablePreBoosterIndexes);
  return {{"scene", NameOf(SceneControlManager::Instance().CurrentSceneType)},
          {"popups", popups},
          {"texts", screen_reader::VisibleTexts()},
          {"buttons", screen_reader::TappableButtons()},
          {"inputLocked", Input().IsLocked()},
          {"quitting", engine->IsQuitRequested()},
          {"coins", player.Coin},
          {"boosters", boosters},
          {"currentLevel", player.CurrentLevelNo},
          {"level", level_reader::State()}};
}

Json Driver::TakeLog() {
  // Leaves an empty array behind rather than null, so a list with nothing new still reads as a
  // list.
  const auto take = [](Json& list) { return std::exchange(list, Json::array()); };
  return {{"lines", take(lines)}, {"events", take(events)}, {"sounds", take(sounds)}};
}

}  // namespace plosk
