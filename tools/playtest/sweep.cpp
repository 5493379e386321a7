/*
 * Plays levels with many seeds, each play in a child process of its own, and reports how they
 * went. Sweeper runs as many children at once as it has cores; a child plays its level and writes
 * an Outcome to a pipe, which CollectOne reads once the child has ended. Plays may end in any
 * order, but a level is reported only when all its seeds are in and the levels before it are done.
 * The sweep succeeds when no play stalled or faulted.
 */
#include "playtest/sweep.hpp"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>

#include "board/records/map_data.hpp"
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
  // A fixed array and not a string, because the raw bytes of an Outcome go to another process,
  // where a pointer would mean nothing.
  std::array<char, 400> error{};

  // Only the first failure is kept. At most 399 characters are copied into the zeroed array, so
  // the text stays terminated.
  void Fail(bool isStall, std::string_view why) {
    if (stalled || faulted) return;
    (isStall ? stalled : faulted) = true;
    why.copy(error.data(), error.size() - 1);
  }
};

Outcome Play(DriverOptions options, const std::string& level) {
  Outcome outcome;
  // Declared ahead of the driver and so outlives it: a fault logged while the driver is torn down
  // still counts.
  const LogListener listener([&](LogLevel severity, std::string_view line) {
    if (severity == LogLevel::Fault) outcome.Fail(false, line);
  });
  try {
    Driver driver(std::move(options));
    EnterLevel(driver, level);
    Autoplay(driver);
    outcome.won = GameMain::main->failReason == GameFailResultReason::Clear;
    outcome.movesLeft = GameMain::main->MoveCount();
    if (outcome.won) AwaitBonusPhase(driver);
    outcome.score = GameMain::main->Score();
    outcome.gameSeconds = Time().unscaledNow;
  } catch (const std::exception& error) {
    // Stall is the one exception that is not a fault. Fields not reached before the throw keep
    // their defaults, while won stays true if only the bonus phase failed.
    outcome.Fail(dynamic_cast<const Stall*>(&error) != nullptr, error.what());
  }
  // CPU time starts from zero in a forked child, so this is the cost of the one play.
  outcome.cpuSeconds = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  return outcome;
}

// Picks by index, without interpolating: of 8 sorted values it takes those at 2, 4 and 6, counted
// from zero.
std::string Quartiles(std::vector<int> values) {
  if (values.empty()) return "-";
  std::ranges::sort(values);
  const size_t count = values.size();
  return fmt::format("{:7} {:7} {:7}", values[count / 4], values[count / 2], values[count * 3 / 4]);
}

void PrintRow(std::string_view level, std::string_view wins, std::string_view movesLeft, std::string_view scores) {
  fmt::print("{:>5} {:>5} {:>25} {:>27}\n", level, wins, movesLeft, scores);
  std::fflush(stdout);
}

void PrintTotals(const std::string& level, const std::map<uint64_t, Outcome>& plays) {
  const auto total = [&plays](auto member) {
    // The unary plus promotes bool to int. Without it the sum of wins would itself be a bool and
    // could not pass 1.
    decltype(+(Outcome{}.*member)) sum = 0;
    for (const auto& [seed, outcome] : plays) sum += outcome.*member;
    return sum;
  };
  const auto number = ParseInt(level);
  // A numbered level is written as a JSON number and a file as a string. CPU time is rounded to
  // milliseconds, so 1.23456 becomes 1.235.
  const Json line{{"level", number ? Json(*number) : Json(level)},
                  {"plays", plays.size()},
                  {"wins", total(&Outcome::won)},
                  {"stalls", total(&Outcome::stalled)},
                  {"faults", total(&Outcome::faulted)},
                  {"gameSeconds", std::round(total(&Outcome::gameSeconds))},
                  {"cpuSeconds", std::round(total(&Outcome::cpuSeconds) * 1000) / 1000}};
  fmt::print("{}\n", line.dump());
  std::fflush(stdout);
}

// A play in a child process.
struct Job {
  size_t levelIndex;
  uint64_t seed;
  int pipe;
};

class Sweeper {
 public:
  // outcomes takes its size from the member, as the parameter of the same name has been moved from
  // by then. This relies on levels being declared before outcomes.
  Sweeper(DriverOptions options, std::vector<std::string> levels)
      : options(std::move(options)), levels(std::move(levels)), outcomes(this->levels.size()) {}

  bool Run() {
    if (!options.record.empty()) {
      record.open(options.record);
      if (!(record << "level,seed,won,movesLeft,score\n")) throw std::runtime_error("cannot write the record");
    }
    if (options.table) PrintRow("level", "wins", "moves left (quartiles)", "winning score (quartiles)");
    cpu_set_t cores;
    // Counts the cores this process may use, which can be fewer than the machine has, and falls
    // back to one worker.
    const size_t workers = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    for (size_t levelIndex = 0; levelIndex < levels.size(); ++levelIndex) {
      for (int i = 0; i < options.seeds; ++i) {
        // Blocks until a child ends, so that no more than the allowed number run at once.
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
      // SIGALRM is left to its default action and kills the child, which CollectOne then counts as
      // a stall.
      alarm(kRealTimeLimit);
      // Changes only the child's copy; the parent's first seed stays as it was for later launches.
      options.seed = seed;
      const Outcome outcome = Play(options, levels[levelIndex]);
      // _exit leaves out the flushing of buffers copied from the parent, such as the record's,
      // whose contents would otherwise be written twice.
      _exit(write(ends[1], &outcome, sizeof outcome) < 0);
    }
    // With this end still open in the parent, reading from a child that died silently would wait
    // forever instead of meeting the end of the pipe.
    close(ends[1]);
    jobs[child] = {levelIndex, seed, ends[0]};
  }

  void CollectOne() {
    int status = 0;
    // wait yields whichever child ended first, and its process id is the key to the job.
    const Job job = jobs.extract(wait(&status)).mapped();
    Outcome outcome;
    // A short read means that the child died before it could tell its outcome. Death by the alarm
    // is a stall, anything else a fault.
    if (read(job.pipe, &outcome, sizeof outcome) != sizeof outcome)
      outcome.Fail(WTERMSIG(status) == SIGALRM, WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "the play crashed");
    close(job.pipe);
    outcomes[job.levelIndex][job.seed] = outcome;
    while (reported < levels.size() && std::ssize(outcomes[reported]) == options.seeds) Report(reported++);
    ShowProgress();
  }

  void Report(size_t levelIndex) {
    const std::string& level = levels[levelIndex];
    std::vector<int> movesLeft, scores;
    // The map is ordered by seed, so the rows of a level come out alike however its plays happened
    // to finish.
    for (const auto& [seed, outcome] : outcomes[levelIndex]) {
      if (record.is_open())
        record << fmt::format("{},{},{:d},{},{}\n", level, seed, outcome.won, outcome.movesLeft, outcome.score);
      if (outcome.won) {
        movesLeft.push_back(outcome.movesLeft);
        scores.push_back(outcome.score);
      }
      if (!outcome.stalled && !outcome.faulted) continue;
      fmt::print(stderr, "level {} with seed {} {}: {}\n", level, seed, outcome.stalled ? "stalls" : "faults",
                 outcome.error.data());
      isClean = false;
    }
    if (!options.table) return PrintTotals(level, outcomes[levelIndex]);
    // The percentage is rounded down, so 2 wins with 3 seeds show as 66%. Both sets of quartiles
    // cover won plays only.
    PrintRow(level, fmt::format("{}%", 100 * std::ssize(scores) / options.seeds), Quartiles(movesLeft),
             Quartiles(scores));
  }

  // The next row of the table overwrites it.
  void ShowProgress() {
    ++played;
    // Written only to a terminal, so that redirected errors are not filled with progress.
    if (isatty(STDERR_FILENO)) fmt::print(stderr, "{} of {} plays\r", played, levels.size() * options.seeds);
  }

  DriverOptions options;
  std::vector<std::string> levels;
  // For each level, by seed.
  std::vector<std::map<uint64_t, Outcome>> outcomes;
  std::map<pid_t, Job> jobs;
  std::ofstream record;
  size_t played = 0;
  // The first level not yet reported; later ones that are complete wait behind it.
  size_t reported = 0;
  bool isClean = true;
};

}  // namespace

// A single number is both ends of its own range, so "12" gives just 12, and "3-5" gives 3, 4 and
// 5. Whatever does not parse as one or two numbers is passed on whole as a file, hyphens included.
std::vector<std::string> LevelsOf(const std::string& rangeOrFile) {
  constexpr int kLastLevel = MapData::kFirstSpecialLevel - 1;
  const auto ends = Split(rangeOrFile, '-');
  const auto from = ParseInt(ends.front()), to = ParseInt(ends.back());
  if (ends.size() > 2 || !from || !to) return {rangeOrFile};
  if (*from > *to) throw std::invalid_argument("the range of levels is empty");
  if (*from < 1 || *to > kLastLevel)
    throw std::invalid_argument(fmt::format("the levels of the episodes are numbered 1 to {}", kLastLevel));
  std::vector<std::string> levels;
  for (int level = *from; level <= *to; ++level) levels.push_back(std::to_string(level));
  return levels;
}

bool Sweep(const DriverOptions& options) {
  if (!options.data.empty()) throw std::invalid_argument("a sweep plays on fresh profiles, and takes no --data");
  return Sweeper(options, LevelsOf(options.sweep)).Run();
}

}  // namespace plosk
