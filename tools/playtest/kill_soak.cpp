#include "playtest/kill_soak.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <random>
#include <thread>

#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/records/table_records.hpp"
#include "playerdata/tables/local_data_manager.hpp"
#include "playtest/driver.hpp"
#include "playtest/monkey.hpp"
#include "shell/scenes/scene_control_manager.hpp"

namespace plosk {
namespace {

using namespace std::chrono_literals;

// The game rewrites these at every start: when it was opened, and the promotion's pictures, which it fetches again.
const std::set<std::string, std::less<>> kStartKeys{"LastLoginTime", "LastLoginDateTime", "SessionStartDateTime",
                                                    "SessionEndDateTime", "LocalImageFiles"};
// The served table that changes between starts, and how.
constexpr std::string_view kChangingTable = "tables/option.json";
constexpr std::string_view kChangingOption = "\"SESSION_TIME_MINUTE\": ";
// A start with no moment for the game to come to rest in is killed within this much real time; the others once they
// have reached the lobby, and within the second figure.
constexpr auto kEarlyKill = 1500ms;
constexpr auto kLateKill = 3000ms;
constexpr auto kLobbyPatience = 300s;
constexpr double kForever = 1e9;

// What the last processes left on the disk, as they told it.
struct Expectation {
  // The last two saves: a kill may come between telling of a save and writing it.
  std::deque<Json> saves;
  // By name, as a process read them in the lobby.
  Json tables = Json::object();
};

Json ToJson(const Preferences::Values& values) {
  Json json = Json::object();
  for (const auto& [key, value] : values) std::visit([&, &key = key](const auto& held) { json[key] = held; }, value);
  return json;
}

// The stored values that differ from a save, as "KEY: stored, not saved".
std::vector<std::string> Differences(const Json& saved) {
  std::vector<std::string> differences;
  for (const auto& [key, value] : saved.items()) {
    const Json stored = Prefs().Get(key);
    if (!kStartKeys.contains(key) && nlohmann::json(stored) != nlohmann::json(value))
      differences.push_back(fmt::format("{}: {}, not {}", key, stored.dump(), value.dump()));
  }
  return differences;
}

// The player's stock as the game holds it, by the keys that it is saved under.
std::vector<std::pair<std::string, int>> HeldStock() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  std::vector<std::pair<std::string, int>> held{
      {"CCC", player.Coin}, {"LocalGid", player.CurrentLevelNo}, {"P_Count", player.PayCount}};
  for (size_t i = 0; i < player.BoosterCount.size(); ++i)
    held.emplace_back(fmt::format("Booster_{}", i), player.BoosterCount[i]);
  return held;
}

// Where the stored values match a save, the game must also have read them.
std::vector<std::string> Misread(const Json& saved) {
  std::vector<std::string> misread;
  for (const auto& [key, value] : HeldStock()) {
    if (saved.contains(key) && saved[key] != value)
      misread.push_back(fmt::format("{} is held as {}, but saved as {}", key, value, saved[key].dump()));
  }
  return misread;
}

std::vector<std::string> LostSaves(const Expectation& expected) {
  for (const Json& save : expected.saves) {
    if (Differences(save).empty()) return Misread(save);
  }
  return expected.saves.empty() ? std::vector<std::string>() : Differences(expected.saves.back());
}

// Each table must be as new as the last process saw it, and have its file. Until the profile holds a record of its
// own, the first download still on its way, the record and the tables are the built-in ones.
std::vector<std::string> CheckTables(const Expectation& expected, Json& versions) {
  std::vector<std::string> problems;
  const bool hasOwnRecord = FileExists(Engine::Current().DataFolder() / kTableVersionFile);
  for (const PacketDataTableVersion& table : LocalDataManager::GetTableVersion().m_DATA_VERSION) {
    versions[table.table_name] = table.table_version;
    if (hasOwnRecord && !LocalDataManager::ExistLocalTableFile(table.table_name))
      problems.push_back(fmt::format("table {} is recorded without its file", table.table_name));
  }
  for (const auto& [name, version] : expected.tables.items()) {
    if (!versions.contains(name) || versions[name] < version)
      problems.push_back(fmt::format("table {} went back from version {} to {}", name, version.dump(),
                                     versions.value(name, Json()).dump()));
  }
  return problems;
}

// One start, in a child process that tells of its saves and of the lobby in the report file. It plays until it is
// killed, or with `playOn` false ends in the lobby.
[[noreturn]] void Start(const DriverOptions& options, const Expectation& expected, const Path& report, bool playOn) {
  const int file = open(report.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  const auto tell = [file](const Json& line) {
    const std::string text = line.dump() + "\n";
    if (write(file, text.data(), text.size()) != std::ssize(text)) _exit(3);
  };
  Preferences::onWriting = [&](const Preferences::Values& values) { tell({{"saving", ToJson(values)}}); };
  try {
    Driver driver(options);
    const SceneControlManager& scenes = SceneControlManager::Instance();
    driver.WaitUntil([&] { return scenes.CurrentSceneType == SceneType::Lobby && !scenes.IsLoadingScene; },
                     TotalSeconds(kLobbyPatience), "the lobby");
    Json tables = Json::object();
    std::vector<std::string> problems = LostSaves(expected);
    for (std::string& problem : CheckTables(expected, tables)) problems.push_back(std::move(problem));
    for (std::string& fault : driver.TakeFaults()) problems.push_back("fault: " + fault);
    tell({{"lobby", problems}, {"tables", tables}});
    if (!problems.empty()) _exit(1);
    if (playOn) {
      const Json played = RunMonkey(driver, kForever);
      tell({{"failed", "the monkey stopped: " + played.dump()}});
      _exit(1);
    }
  } catch (const std::exception& error) {
    tell({{"failed", error.what()}});
    _exit(1);
  }
  _exit(0);
}

// Flips a number in a served table, so that its version rises and the next start downloads it.
void ChangeServedTable(const Path& content) {
  const Path file = content / kChangingTable;
  std::string text = ReadFile(file).value_or("");
  const size_t at = text.find(kChangingOption);
  if (at == std::string::npos) throw std::runtime_error("cannot find the option to change in " + file.string());
  char& digit = text[at + kChangingOption.size() + 1];
  digit = digit == '0' ? '1' : '0';
  if (!WriteFile(file, text)) throw std::runtime_error("cannot write " + file.string());
}

class Soak {
 public:
  explicit Soak(DriverOptions given) : options(std::move(given)), random(options.seed) {
    options.scratch = scratch.path;
    if (options.data.empty()) options.data = scratch.path / "profile";
    if (options.backend.empty()) throw std::invalid_argument("the soak needs a server: give --backend");
    std::filesystem::create_directories(options.data);
    std::filesystem::copy(options.backend, scratch.path / "content", std::filesystem::copy_options::recursive);
  }

  bool Run() {
    const uint64_t firstSeed = options.seed;
    for (int round = 0; round <= options.kills && failures.empty(); ++round) {
      ChangeServedTable(scratch.path / "content");
      options.seed = firstSeed + round;
      RunOnce(round < options.kills);
    }
    const Json summary{{"kills", kills},         {"lobbies", lobbies},        {"saves", saves},
                       {"purchases", purchases}, {"tables", expected.tables}, {"failures", failures}};
    fmt::print("{}\n", summary.dump());
    return failures.empty();
  }

 private:
  void RunOnce(bool toBeKilled) {
    const Path report = scratch.path / fmt::format("start-{}.jsonl", options.seed);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) Start(options, expected, report, toBeKilled);

    const bool early = Below(4) == 0;
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    bool ended = false;
    const auto hasEnded = [&] { return ended || (ended = waitpid(child, &status, WNOHANG) == child); };
    if (toBeKilled) {
      while (!early && !hasEnded() && !ReadsLobby(report) && std::chrono::steady_clock::now() - start < kLobbyPatience)
        std::this_thread::sleep_for(5ms);
      const auto pause = std::chrono::milliseconds(Below((early ? kEarlyKill : kLateKill).count()));
      for (const auto until = std::chrono::steady_clock::now() + pause;
           !hasEnded() && std::chrono::steady_clock::now() < until;)
        std::this_thread::sleep_for(1ms);
      if (!hasEnded()) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        ++kills;
      }
    } else {
      waitpid(child, &status, 0);
    }
    Learn(report, toBeKilled && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, status);
  }

  static bool ReadsLobby(const Path& report) {
    return ReadFile(report).value_or("").find("{\"lobby\"") != std::string::npos;
  }

  // Takes in what the process told, and whether it ended as it should have.
  void Learn(const Path& report, bool wasKilled, int status) {
    bool hasFailed = !wasKilled && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string why = WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : fmt::format("exit {}", WEXITSTATUS(status));
    for (const std::string& line : Split(ReadFile(report).value_or(""), '\n')) {
      // The line that a kill cut short was never finished, nor was its save begun.
      if (!Json::accept(line)) continue;
      const Json told = Json::parse(line);
      if (told.contains("saving")) {
        expected.saves.push_back(told["saving"]);
        if (expected.saves.size() > 2) expected.saves.pop_front();
        purchases = told["saving"].value("P_Count", purchases);
        ++saves;
      } else if (told.contains("lobby")) {
        ++lobbies;
        if (!told["lobby"].empty()) hasFailed = true, why = told["lobby"].dump();
        expected.tables = told["tables"];
      } else if (told.contains("failed")) {
        hasFailed = true, why = told["failed"];
      }
    }
    if (hasFailed) failures.push_back(fmt::format("seed {}: {}", options.seed, why));
  }

  int Below(int64_t bound) { return static_cast<int>(random() % static_cast<uint64_t>(std::max<int64_t>(bound, 1))); }

  DriverOptions options;
  TemporaryFolder scratch;
  std::mt19937_64 random;
  Expectation expected;
  int kills = 0, lobbies = 0, saves = 0, purchases = 0;
  std::vector<std::string> failures;
};

}  // namespace

bool KillSoak(const DriverOptions& options) { return Soak(options).Run(); }

}  // namespace plosk
