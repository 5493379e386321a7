#include "playtest/sweep.hpp"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <ctime>
#include <iostream>

#include "engine/core/strings.hpp"
#include "gameloop/game_main.hpp"
#include "playtest/level_commands.hpp"

namespace plosk {
namespace {

// A play that hangs within a frame is ended after so many real seconds.
constexpr unsigned kRealTimeLimit = 120;

// What one play tells the sweep. It is small enough to cross a pipe in one write.
struct Outcome {
  bool won = false;
  bool stalled = false;
  bool faulted = false;
  // As they stood when the level was decided.
  int movesLeft = 0;
  // With the bonus phase.
  int score = 0;
  double gameSeconds = 0;
  double cpuSeconds = 0;
  std::array<char, 400> error{};

  void Fail(bool isStall, std::string_view why) {
    if (stalled || faulted) return;
    (isStall ? stalled : faulted) = true;
    why.copy(error.data(), error.size() - 1);
  }
};

Outcome Play(DriverOptions options, const std::string& level) {
  Outcome outcome;
  const LogListener listener([&](LogLevel severity, std::string_view line) {
    if (severity == LogLevel::Fault) outcome.Fail(false, line);
  });
  try {
    Driver driver(std::move(options));
    EnterLevel(driver, level);
    const std::clock_t cpuStart = std::clock();
    const double start = Time().unscaledNow;
    Autoplay(driver);
    outcome.won = GameMain::main->failReason == GameFailResultReason::Clear;
    outcome.movesLeft = GameMain::main->MoveCount();
    if (outcome.won) AwaitBonusPhase(driver);
    outcome.score = GameMain::main->Score();
    outcome.gameSeconds = Time().unscaledNow - start;
    outcome.cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
  } catch (const std::exception& error) {
    outcome.Fail(dynamic_cast<const Stall*>(&error) != nullptr, error.what());
  }
  return outcome;
}

// A play in a child process.
struct Job {
  size_t levelIndex;
  uint64_t seed;
  int pipe;
};

class Sweeper {
 public:
  Sweeper(DriverOptions options, std::vector<std::string> levels)
      : options(std::move(options)), levels(std::move(levels)), outcomes(this->levels.size()) {}

  bool Run() {
    cpu_set_t cores;
    const size_t workers = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    for (size_t levelIndex = 0; levelIndex < levels.size(); ++levelIndex) {
      for (int i = 0; i < options.seeds; ++i) {
        if (jobs.size() == workers) CollectOne();
        Launch(levelIndex, options.seed + i);
      }
    }
    while (!jobs.empty()) CollectOne();
    return isClean;
  }

 private:
  void Launch(size_t levelIndex, uint64_t seed) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child == 0) {
      alarm(kRealTimeLimit);
      options.seed = seed;
      const Outcome outcome = Play(options, levels[levelIndex]);
      _exit(write(ends[1], &outcome, sizeof outcome) < 0);
    }
    close(ends[1]);
    jobs[child] = {levelIndex, seed, ends[0]};
  }

  void CollectOne() {
    int status = 0;
    const Job job = jobs.extract(wait(&status)).mapped();
    Outcome outcome;
    if (read(job.pipe, &outcome, sizeof outcome) != sizeof outcome)
      outcome.Fail(WTERMSIG(status) == SIGALRM, WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "the play crashed");
    close(job.pipe);
    outcomes[job.levelIndex][job.seed] = outcome;
    while (reported < levels.size() && std::ssize(outcomes[reported]) == options.seeds) Report(reported++);
  }

  void Report(size_t levelIndex) {
    int wins = 0, stalls = 0, faults = 0, movesLeft = 0;
    double gameSeconds = 0, cpuSeconds = 0;
    std::vector<int> winningScores;
    Json failures = Json::array();
    for (const auto& [seed, outcome] : outcomes[levelIndex]) {
      wins += outcome.won;
      stalls += outcome.stalled;
      faults += outcome.faulted;
      movesLeft += outcome.won ? outcome.movesLeft : 0;
      gameSeconds += outcome.gameSeconds;
      cpuSeconds += outcome.cpuSeconds;
      if (outcome.won) winningScores.push_back(outcome.score);
      if (outcome.stalled || outcome.faulted) failures.push_back({{"seed", seed}, {"error", outcome.error.data()}});
    }

    const auto number = ParseInt(levels[levelIndex]);
    Json line{{"level", number ? Json(*number) : Json(levels[levelIndex])},
              {"plays", options.seeds},
              {"wins", wins},
              {"stalls", stalls},
              {"faults", faults},
              {"gameSeconds", std::round(gameSeconds)},
              {"cpuSeconds", std::round(cpuSeconds * 1000) / 1000}};
    if (wins > 0) {
      std::ranges::sort(winningScores);
      line["meanMovesLeft"] = std::round(10. * movesLeft / wins) / 10;
      line["scoreQuartiles"] = {winningScores[wins / 4], winningScores[wins / 2], winningScores[wins * 3 / 4]};
    }
    if (!failures.empty()) line["failures"] = failures;
    isClean = isClean && failures.empty();
    std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }

  DriverOptions options;
  std::vector<std::string> levels;
  // For each level, by seed.
  std::vector<std::map<uint64_t, Outcome>> outcomes;
  std::map<pid_t, Job> jobs;
  size_t reported = 0;
  bool isClean = true;
};

std::vector<std::string> LevelsOf(const std::string& rangeOrFile) {
  const auto ends = Split(rangeOrFile, '-');
  const auto from = ParseInt(ends.front()), to = ParseInt(ends.back());
  if (ends.size() > 2 || !from || !to) return {rangeOrFile};
  if (*from > *to) throw std::invalid_argument("the range of levels is empty");
  std::vector<std::string> levels;
  for (int level = *from; level <= *to; ++level) levels.push_back(std::to_string(level));
  return levels;
}

}  // namespace

bool Sweep(const DriverOptions& options) {
  if (!options.data.empty()) throw std::invalid_argument("a sweep plays on fresh profiles, and takes no --data");
  return Sweeper(options, LevelsOf(options.sweep)).Run();
}

}  // namespace plosk
