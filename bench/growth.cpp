// What more levels cost: the start to the lobby, the lobby scrolled and at rest with its exchanges with the server, the
// editor's start, and the backend's answers to what the game and the editor ask of it, each with ten times the shipped
// levels against the shipped count. It makes both sets of levels itself, from copies of the shipped ones, and serves
// each from a backend of its own, started beside it as a process apart.
//
// Each start is a process of its own, so that nothing carries over from one to the next, and the counts of the two
// sets are taken in turns. Instructions are counted where the processor allows, as they hardly vary from run to run;
// elsewhere, as in most virtual machines, processor time stands in, which varies far more on a shared machine.

#include <linux/perf_event.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <limits>
#include <map>
#include <thread>
#include <tuple>

#include <fmt/ranges.h>

#include "app/application.hpp"
#include "backend/backend.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/encodings.hpp"
#include "playerdata/records/table_sources.hpp"
#include "playtest/driver.hpp"
#include "report.hpp"

namespace plosk::bench {
namespace {

constexpr int kShippedLevels = 120;
constexpr int kGrownLevels = 1200;
constexpr int kRounds = 16;
// The lobby's processor time comes in two speeds on a shared machine: a throw takes some 145 us in one stretch and 250
// to 300 us in the next, alike with either set and in every function that it runs, as the caches and memory that the
// machine shares with whatever else runs allow. The median of 16 starts of each set then fell on one speed or the
// other, so that the same lobby gave 0.72 and 1.39 times in two runs. The starts and the lobby therefore take more
// rounds, and each figure is the median of the rounds' own ratios, each round's sets started one after the other.
constexpr int kLobbyRounds = 48;
// A start that reads nothing per level still differs a little from run to run: threads meet in another order and
// the clock's jumps fall elsewhere. Instructions stay within a few in ten thousand of each other, processor time on a
// busy machine within about ten in a hundred. `./run` counts instructions with valgrind against the same mark, which
// it asks of this program (--instruction-margin).
constexpr double kInstructionMargin = 1.02;
constexpr double kTimeMargin = 1.15;

namespace fs = std::filesystem;

// --- The measure

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; }

class Cost {
 public:
  Cost() {
    perf_event_attr counter{};
    counter.type = PERF_TYPE_HARDWARE;
    counter.size = sizeof counter;
    counter.config = PERF_COUNT_HW_INSTRUCTIONS;
    counter.exclude_kernel = 1;
    counter.exclude_hv = 1;
    counter.inherit = 1;
    instructions = static_cast<int>(syscall(SYS_perf_event_open, &counter, 0, -1, -1, 0));
  }
  Cost(const Cost&) = delete;
  Cost& operator=(const Cost&) = delete;
  ~Cost() {
    if (instructions >= 0) close(instructions);
  }

  bool CountsInstructions() const { return instructions >= 0; }

  // Instructions, or seconds of processor time of all of the process's threads.
  double Now() const {
    uint64_t count = 0;
    if (instructions >= 0 && read(instructions, &count, sizeof count) == sizeof count)
      return static_cast<double>(count);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
  }

 private:
  int instructions = -1;
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The value a fraction of the way up the sorted values.
double Quantile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)))];
}

std::vector<double> Ratios(const std::vector<double>& few, const std::vector<double>& many) {
  std::vector<double> ratios;
  for (size_t round = 0; round < std::min(few.size(), many.size()); ++round) ratios.push_back(many[round] / few[round]);
  return ratios;
}

// --- The levels and their server

// A content folder for the backend with `count` levels, copies of the shipped ones in turn, of which `open` can be
// played.
void MakeContent(const Path& folder, int count, int open) {
  const Path shipped = PLOSK_BENCH_CONTENT;
  fs::create_directories(folder / "levels");
  fs::copy(shipped / "tables", folder / "tables", fs::copy_options::recursive);
  for (int gid = 1; gid <= count; ++gid) {
    fs::copy_file(shipped / "levels" / fmt::format("{:03}.json", (gid - 1) % kShippedLevels + 1),
                  folder / "levels" / fmt::format("{:03}.json", gid));
  }
  Json options = Json::parse(ReadFile(folder / "tables/option.json").value());
  options["MAX_LEVEL"] = open;
  WriteFile(folder / "tables/option.json", options.dump());
}

// Runs `work` in a process of its own and returns the numbers that it hands back.
std::vector<double> InChild(const std::function<std::vector<double>()>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    int status = 0;
    try {
      const std::vector<double> figures = work();
      status = write(pipeEnds[1], figures.data(), figures.size() * sizeof(double)) < 0;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "bench-growth: %s\n", error.what());
      status = 1;
    }
    _exit(status);
  }
  close(pipeEnds[1]);
  std::vector<double> figures;
  double figure = 0;
  while (read(pipeEnds[0], &figure, sizeof figure) == sizeof figure) figures.push_back(figure);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("a measured process failed");
  return figures;
}

// A backend in a process of its own, so that what it does is not counted in the game's. It tells its own cost when
// asked, so that its answers can be measured apart.
class ServerProcess {
 public:
  ServerProcess(const Path& content, const Path& state) {
    int toServer[2];
    int fromServer[2];
    if (pipe(toServer) != 0 || pipe(fromServer) != 0) throw std::runtime_error("no pipe");
    pid = fork();
    if (pid == 0) {
      close(toServer[1]);
      close(fromServer[0]);
      Serve(content, state, toServer[0], fromServer[1]);
    }
    close(toServer[0]);
    close(fromServer[1]);
    asks = toServer[1];
    answers = fromServer[0];
    int port = 0;
    if (read(answers, &port, sizeof port) != sizeof port) throw std::runtime_error("the backend did not start");
    url = fmt::format("http://127.0.0.1:{}", port);
  }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess() {
    close(asks);
    close(answers);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }

  // The backend's cost so far, in the measure of Cost.
  double CostSoFar() const { return Asked<double>('?', "its cost"); }

  // The backend's processor time so far, in its own code and in the system's, in seconds.
  struct Times {
    double own = 0, system = 0;
  };
  Times TimesSoFar() const { return Asked<Times>('t', "its times"); }

  // How many times the backend has read a level's file so far, and parsed one.
  struct LevelFileCounts {
    int reads = 0, parses = 0;
  };
  LevelFileCounts LevelFilesSoFar() const { return Asked<LevelFileCounts>('r', "its level files"); }

  std::string url;

 private:
  template <class Figure>
  Figure Asked(char ask, std::string_view what) const {
    Figure figure{};
    if (write(asks, &ask, 1) != 1 || read(answers, &figure, sizeof figure) != sizeof figure)
      throw std::runtime_error(fmt::format("the backend did not tell {}", what));
    return figure;
  }

  [[noreturn]] static void Serve(const Path& content, const Path& state, int asks, int answers) {
    const Cost cost;
    const backend::Backend server({.content = content, .state = state});
    const int port = server.Port();
    if (write(answers, &port, sizeof port) != sizeof port) _exit(1);
    char ask = 0;
    while (read(asks, &ask, 1) == 1) {
      if (ask == 't') {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const Times times{Seconds(usage.ru_utime), Seconds(usage.ru_stime)};
        if (write(answers, &times, sizeof times) != sizeof times) _exit(1);
        continue;
      }
      if (ask == 'r') {
        const LevelFileCounts counts{TableSources::LevelReads(), TableSources::LevelParses()};
        if (write(answers, &counts, sizeof counts) != sizeof counts) _exit(1);
        continue;
      }
      const double now = cost.Now();
      if (write(answers, &now, sizeof now) != sizeof now) _exit(1);
    }
    _exit(0);
  }

  pid_t pid = -1;
  int asks = -1;
  int answers = -1;
};

// --- The measured runs

DriverOptions Options(const ServerProcess& server, Path profile, StartScene start = StartScene::Game) {
  DriverOptions options;
  options.data = std::move(profile);
  options.keepsLog = false;
  options.start = start;
  options.settings = {"backend=" + server.url};
  return options;
}

void Run(Driver& driver, std::string_view command) {
  const Json answer = driver.Run(command);
  if (!answer["ok"]) throw std::runtime_error(fmt::format("{}: {}", command, answer.dump()));
}

// The list is dragged a fixed distance up and back, and coasts on within the shipped levels' episodes, so that it moves
// as far with either set: rows come near the view and leave it again as they would for a player. A longer throw would
// spring back from the end of the shipped levels' list, and pass fewer rows there than in a longer one.
constexpr int kScrolls = 400;
constexpr int kDrag = 150;
const std::string kScrollUp = fmt::format("drag 320 900 320 {}", 900 - kDrag);
const std::string kScrollDown = fmt::format("drag 320 {} 320 900", 900 - kDrag);

// What the lobby shows, as a number that differs for a list scrolled to another place: the titles of the episodes and
// the levels whose buttons are in view.
double WhatIsInView(Driver& driver) {
  const Json state = driver.Run("state");
  return static_cast<double>(std::hash<std::string>{}(state["texts"].dump()) % 1'000'000'007);
}

// The start up to the lobby's first frame; then, once the first day's popup is put away, the lobby scrolled and at
// rest while the server is asked about the tables. The titles in view after the last scroll up, looked at outside the
// measure, show where it went.
std::vector<double> StartAndLobby(const ServerProcess& server, const Path& profile) {
  SetConsoleLogLevel(LogLevel::Fault);
  const Cost cost;
  Driver driver(Options(server, profile));
  Run(driver, R"(await scene "Lobby")");
  const double started = cost.Now();
  for (const std::string_view step : {R"(await buttons has "FreeSpin")", "tap FreeSpin", R"(await buttons has "Claim")",
                                      "tap Claim", R"(await buttons has "Close")", "tap Close", "wait 1"})
    Run(driver, step);
  const double scrolled = cost.Now();
  double inView = 0;
  double looking = 0;
  for (int scroll = 0; scroll < kScrolls; ++scroll) {
    Run(driver, kScrollUp);
    Run(driver, "wait 0.5");
    if (scroll == kScrolls - 1) {
      const double before = cost.Now();
      inView = WhatIsInView(driver);
      looking = cost.Now() - before;
    }
    Run(driver, kScrollDown);
    Run(driver, "wait 0.5");
  }
  Run(driver, "wait 10");
  return {started, cost.Now() - scrolled - looking, inView};
}

std::vector<double> EditorStart(const ServerProcess& server) {
  SetConsoleLogLevel(LogLevel::Fault);
  const Cost cost;
  Driver driver(Options(server, {}, StartScene::Editor));
  Run(driver, "wait 1");
  return {cost.Now()};
}

// What the game asks at its start, the tables' versions and then every table, and what the editor asks at its own.
struct Ask {
  std::string_view command;
  httplib::Params fields;
};
constexpr const char* kEveryTable = R"("coin,option,event,event_reward,game,map")";
const Ask kVersionAsk{"game_data", {{"patch", "1"}}};
const Ask kTablesAsk{"game_data", {{"patch", "0"}, {"data_info", kEveryTable}}};
const Ask kEditorAsks[] = {{"load_game", {}}, {"load_map", {}}};
// The same compressed, as the game's and the editor's requests may ask with their `zip` member, though neither does.
const Ask kZippedTablesAsk{"game_data", {{"patch", "0"}, {"data_info", kEveryTable}, {"zip", "1"}}};
const Ask kZippedEditorAsks[] = {{"load_game", {{"zip", "1"}}}, {"load_map", {{"zip", "1"}}}};
// An answer takes a fraction of a millisecond, so each of the measures takes several in a row.
constexpr int kAsksMeasured = 20;
constexpr int kAsksInARow = 5;

// Each of the asks once, in turn; returns the answers' bodies, joined.
std::string AskAll(httplib::Client& client, std::span<const Ask> asks) {
  std::string bodies;
  for (const Ask& ask : asks) {
    const auto answer = client.Post(fmt::format("/quendle_plosk/{}", ask.command), ask.fields);
    if (!answer || answer->status != 200) throw std::runtime_error(fmt::format("{} was not answered", ask.command));
    bodies += answer->body;
  }
  return bodies;
}

// As the game's own client, it asks for no compression, which the backend would otherwise spend most of its time on.
httplib::Client ClientOf(const ServerProcess& server) {
  httplib::Client client(server.url);
  client.set_decompress(false);
  return client;
}

// The backend's own cost of one round of the asks, as the median of several.
double AnswerCost(const ServerProcess& server, std::span<const Ask> asks) {
  httplib::Client client = ClientOf(server);
  const auto askAll = [&] { AskAll(client, asks); };
  askAll();
  std::vector<double> costs;
  for (int time = 0; time < kAsksMeasured; ++time) {
    const double before = server.CostSoFar();
    for (int ask = 0; ask < kAsksInARow; ++ask) askAll();
    costs.push_back((server.CostSoFar() - before) / kAsksInARow);
  }
  return Median(costs);
}

// A player who has stored the server's tables: the case in which the start reads them from the disk.
Path MakeProfile(const ServerProcess& server, const Path& folder) {
  InChild([&] {
    SetConsoleLogLevel(LogLevel::Fault);
    Driver driver(Options(server, folder));
    Run(driver, "wait 5");
    return std::vector<double>{};
  });
  return folder;
}

Path FreshCopy(const Path& profile, const Path& folder) {
  fs::remove_all(folder);
  fs::copy(profile, folder, fs::copy_options::recursive);
  fs::remove(folder / "running.lock");
  return folder;
}

struct Levels {
  Levels(int count, int open, bool backendOnly) {
    MakeContent(folder.path / "content", count, open);
    server.emplace(folder.path / "content", folder.path / "state");
    if (!backendOnly) profile = MakeProfile(*server, folder.path / "profile");
  }

  TemporaryFolder folder;
  std::optional<ServerProcess> server;
  Path profile;
  std::vector<double> start, lobby, editor, versions, tables, editorLists;
  std::set<double> inView;
};

void MeasureStart(Levels& levels) {
  const Path profile = FreshCopy(levels.profile, levels.folder.path / "measured");
  const std::vector<double> figures = InChild([&] { return StartAndLobby(*levels.server, profile); });
  levels.start.push_back(figures.at(0));
  levels.lobby.push_back(figures.at(1));
  levels.inView.insert(figures.at(2));
}

using ShowFigure = std::function<void(std::string_view, const std::vector<double>&, const std::vector<double>&)>;

void PrintStarts(const Levels& shipped, const Levels& grown, const Levels& unopened, const ShowFigure& show,
                 bool instructions, const std::string& load) {
  PrintNote(fmt::format("{} levels against {}: all of them open, and then only {} open", kGrownLevels, kShippedLevels,
                        kShippedLevels));
  for (const Levels* levels : {&grown, &unopened}) {
    const bool allOpen = levels == &grown;
    show(allOpen ? "start to the lobby" : "start to the lobby, as many open", shipped.start, levels->start);
    show(allOpen ? "the lobby, scrolled and 10 s at rest" : "the lobby, as many open", shipped.lobby, levels->lobby);
    show(allOpen ? "the editor's start" : "the editor's start, as many open", shipped.editor, levels->editor);
  }
  PrintNote(fmt::format(
      "the editor's start counts its first second; the lobby {} drags of {} pixels up and back, "
      "after the first day's popup; each the median of the rounds' own ratios, {} rounds for the start and the lobby "
      "and {} for the editor, each round starting every set in turn; {}; {}",
      kScrolls, kDrag, kLobbyRounds, kRounds, load,
      instructions ? "instructions counted" : "the processor counts no instructions here"));
  std::set<double> places;
  for (const Levels* levels : {&shipped, &grown, &unopened})
    places.insert(levels->inView.begin(), levels->inView.end());
  if (places.size() != 1)
    PrintNote("the lobby did not scroll to the same place with each set of levels: its figures compare unlike");
}

// The level files that the backend reads over answers that follow one another, with its tables built, and then over
// as many after a level's file is written anew, as by an editor's save: what its cost of an answer rests on.
void ShowLevelFilesRead(const ServerProcess& server, const Path& content) {
  constexpr int kAnswers = 100;
  httplib::Client client = ClientOf(server);
  const auto askAll = [&] {
    for (int time = 0; time < kAnswers / 2; ++time) {
      AskAll(client, std::span(&kTablesAsk, 1));
      AskAll(client, std::span(&kEditorAsks[0], 1));
    }
  };
  const auto counted = [&](const std::function<void()>& work) {
    const ServerProcess::LevelFileCounts before = server.LevelFilesSoFar();
    work();
    const ServerProcess::LevelFileCounts after = server.LevelFilesSoFar();
    return ServerProcess::LevelFileCounts{after.reads - before.reads, after.parses - before.parses};
  };
  const auto written = [&](int gid) {
    return counted([&] {
      const Path level = content / "levels" / fmt::format("{:03}.json", gid);
      const int parses = server.LevelFilesSoFar().parses;
      WriteFile(level, ReadFile(level).value() + "\n");
      // The system tells the backend of the write on a thread of its own, so the answers wait until it has.
      for (int wait = 0; wait < 200 && server.LevelFilesSoFar().parses == parses; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        AskAll(client, std::span(&kTablesAsk, 1));
      }
      askAll();
    });
  };
  AskAll(client, std::span(&kTablesAsk, 1));
  const ServerProcess::LevelFileCounts unchanged = counted(askAll);
  // Files written within the clock's tick before a look are read again at the next: all of them, the first time the
  // tables are built again after the content was made.
  const ServerProcess::LevelFileCounts first = written(2), later = written(3);
  PrintFigure(fmt::format("the backend: level files read over {} answers", kAnswers),
              fmt::format("{}", unchanged.reads), "0", unchanged.reads == 0);
  PrintFigure(fmt::format("the backend: files parsed as {} more follow a write", kAnswers),
              fmt::format("{}, {}", first.parses, later.parses), "1, 1", first.parses == 1 && later.parses == 1);
  PrintNote(
      fmt::format("{} levels, one level's file written and then another's: {} and {} reads of a file as the tables "
                  "were built again, as a file written within 2 s of a look is read again at the next, the first time "
                  "every file made just before the first build",
                  kGrownLevels, first.reads, later.reads));
}

// With `backendOnly` (`--backend`), only the backend's answers are measured, which takes seconds rather than minutes.
void Measure(bool backendOnly) {
  // The lobby shows a row for each episode that is open, so the levels are also grown without opening them.
  Levels shipped(kShippedLevels, kShippedLevels, backendOnly), grown(kGrownLevels, kGrownLevels, backendOnly),
      unopened(kGrownLevels, kShippedLevels, backendOnly);
  const double loadBefore = LoadAverage();
  for (int round = 0; round < (backendOnly ? kRounds : kLobbyRounds); ++round) {
    // Whichever goes later finds the machine's caches a little warmer, so the order turns each round.
    auto order = std::array{&shipped, &grown, &unopened};
    std::ranges::rotate(order, order.begin() + round % order.size());
    for (Levels* levels : order) {
      if (!backendOnly) MeasureStart(*levels);
      if (round >= kRounds) continue;
      if (!backendOnly) levels->editor.push_back(InChild([&] { return EditorStart(*levels->server); }).at(0));
      levels->versions.push_back(AnswerCost(*levels->server, std::span(&kVersionAsk, 1)));
      levels->tables.push_back(AnswerCost(*levels->server, std::span(&kTablesAsk, 1)));
      levels->editorLists.push_back(AnswerCost(*levels->server, kEditorAsks));
    }
  }
  const std::string load =
      fmt::format("load average {:.1f} as they began and {:.1f} at their end", loadBefore, LoadAverage());

  const bool instructions = Cost().CountsInstructions();
  const double margin = instructions ? kInstructionMargin : kTimeMargin;
  const auto show = [&](std::string_view what, const std::vector<double>& few, const std::vector<double>& many) {
    const std::vector<double> ratios = Ratios(few, many);
    const double ratio = Median(ratios);
    PrintFigure(what, fmt::format("{:.3f} x", ratio), fmt::format("<= {:.2f} x", margin), ratio <= margin);
    const std::string spread =
        fmt::format("rounds {:.2f} to {:.2f} between the quartiles, {:.2f} to {:.2f} in all", Quantile(ratios, 0.25),
                    Quantile(ratios, 0.75), Quantile(ratios, 0), Quantile(ratios, 1));
    PrintNote(instructions ? fmt::format("{:.1f} against {:.1f} million instructions; {}", Median(many) / 1e6,
                                         Median(few) / 1e6, spread)
                           : fmt::format("{:.2f} ms against {:.2f} ms of processor time; {}", Median(many) * 1e3,
                                         Median(few) * 1e3, spread));
  };
  if (!backendOnly) PrintStarts(shipped, grown, unopened, show, instructions, load);
  show("the backend: the tables' versions", shipped.versions, grown.versions);
  show("the backend: every table, as the game asks", shipped.tables, grown.tables);
  show("the backend: the editor's two lists", shipped.editorLists, grown.editorLists);
  ShowLevelFilesRead(*grown.server, grown.folder.path / "content");
  PrintNote(
      fmt::format("the backend's own cost of an answer, all levels open, at rest after the first: in each round, "
                  "the median of {} measures of {} in a row; the median of the rounds' ratios",
                  kAsksMeasured, kAsksInARow));
}

// --- The backend's answers taken apart (`--backend-parts`)

// The system parts a process's processor time into its own code's and the system's by where each tick of its clock,
// every 4 ms here, finds it, so each part is summed over thousands of answers, asked in rounds that take the two sets
// in turn.
constexpr int kPartRounds = 8;
struct PartAsk {
  std::string_view name;
  std::span<const Ask> asks;
  int inARound;
};
const PartAsk kPartAsks[] = {
    {"the tables' versions", std::span(&kVersionAsk, 1), 400},
    {"every table, as the game asks", std::span(&kTablesAsk, 1), 400},
    {"the editor's two lists", kEditorAsks, 200},
    {"every table, compressed", std::span(&kZippedTablesAsk, 1), 400},
    {"the editor's two lists, compressed", kZippedEditorAsks, 200},
};
// The uncompressed asks come first, to build the tables before the compressed ones compress them.
constexpr size_t kUncompressedAsks = 3;

struct AnswerParts {
  ServerProcess::Times spent;
  int answers = 0;
  size_t bytes = 0;
};

void AddAnswers(const ServerProcess& server, const PartAsk& ask, AnswerParts& parts) {
  httplib::Client client = ClientOf(server);
  const ServerProcess::Times before = server.TimesSoFar();
  for (int time = 0; time < ask.inARound; ++time) parts.bytes = AskAll(client, ask.asks).size();
  const ServerProcess::Times after = server.TimesSoFar();
  parts.spent.own += after.own - before.own;
  parts.spent.system += after.system - before.system;
  parts.answers += ask.inARound;
}

// Milliseconds of this thread's processor time that `work` takes, the least of a few tries.
double ThreadMs(const std::function<void()>& work) {
  double least = std::numeric_limits<double>::max();
  for (int time = 0; time < 5; ++time) {
    timespec from{}, to{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &from);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &to);
    least = std::min(least, (to.tv_sec - from.tv_sec) * 1e3 + (to.tv_nsec - from.tv_nsec) * 1e-6);
  }
  return least;
}

// What the backend spends of its own code and of the system's on each answer with 1200 levels and with 120, how long
// each answer is, and what compressing the tables' answer takes on its own, here and at the other end.
void MeasureParts() {
  Levels shipped(kShippedLevels, kShippedLevels, true), grown(kGrownLevels, kGrownLevels, true);
  std::map<std::pair<const Levels*, const PartAsk*>, AnswerParts> parts;
  const double loadBefore = LoadAverage();
  // The first answers build the tables, and the first compressed one compresses them, once until a file changes.
  std::vector<std::string> firstPacked;
  for (const Levels* levels : {&grown, &shipped}) {
    httplib::Client client = ClientOf(*levels->server);
    for (const PartAsk& ask : std::span(kPartAsks).first(kUncompressedAsks)) AskAll(client, ask.asks);
    const ServerProcess::Times before = levels->server->TimesSoFar();
    AskAll(client, std::span(&kZippedTablesAsk, 1));
    const ServerProcess::Times after = levels->server->TimesSoFar();
    firstPacked.push_back(fmt::format("{:.1f} ms with {} levels",
                                      (after.own + after.system - before.own - before.system) * 1e3,
                                      levels == &grown ? kGrownLevels : kShippedLevels));
  }
  for (int round = 0; round < kPartRounds; ++round) {
    for (const PartAsk& ask : kPartAsks) {
      auto order = std::array{&shipped, &grown};
      if (round % 2 == 1) std::ranges::reverse(order);
      for (const Levels* levels : order) AddAnswers(*levels->server, ask, parts[{levels, &ask}]);
    }
  }
  PrintNote(fmt::format("the backend's processor time an answer, its own code's and the system's, {} levels against {}",
                        kGrownLevels, kShippedLevels));
  for (const PartAsk& ask : kPartAsks) {
    const auto each = [&](const Levels& levels) {
      const AnswerParts& part = parts[{&levels, &ask}];
      const double own = part.spent.own / part.answers * 1e3, system = part.spent.system / part.answers * 1e3;
      return std::tuple{own, system,
                        fmt::format("{:.3f} + {:.3f} = {:.3f} ms ({} bytes)", own, system, own + system, part.bytes)};
    };
    const auto [grownOwn, grownSystem, grownText] = each(grown);
    const auto [shippedOwn, shippedSystem, shippedText] = each(shipped);
    PrintNote(fmt::format("{}: {} against {}; its own {:.2f} x, the system's {:.2f} x, of {} answers each", ask.name,
                          grownText, shippedText, grownOwn / shippedOwn, grownSystem / shippedSystem,
                          parts[{&grown, &ask}].answers));
  }
  PrintNote(fmt::format("the first compressed answer after the tables were built: {}", fmt::join(firstPacked, ", ")));
  // The tables' answer compressed at once, as the backend did for each answer, and taken apart again as the game would.
  for (const Levels* levels : {&grown, &shipped}) {
    httplib::Client client = ClientOf(*levels->server);
    const std::string answer = AskAll(client, std::span(&kTablesAsk, 1));
    const std::string packed = Gzip(answer);
    const double packing = ThreadMs([&] { Gzip(answer); });
    const double unpacking = ThreadMs([&] { Gunzip(packed); });
    PrintNote(fmt::format(
        "{} levels: the tables' answer of {} bytes compressed to {} in {:.2f} ms on one core, and taken apart again in "
        "{:.2f} ms",
        levels == &grown ? kGrownLevels : kShippedLevels, answer.size(), packed.size(), packing, unpacking));
  }
  PrintNote(fmt::format("{} rounds, each set in turn; load average {:.1f} as they began and {:.1f} at their end",
                        kPartRounds, loadBefore, LoadAverage()));
}

}  // namespace
}  // namespace plosk::bench

int main(int count, char** arguments) try {
  plosk::SetConsoleLogLevel(plosk::LogLevel::Fault);
  const std::string_view mode = count > 1 ? arguments[1] : "";
  if (mode == "--instruction-margin") {
    fmt::print("{}\n", plosk::bench::kInstructionMargin);
    return 0;
  }
  // `--backend-parts` takes the backend's answers apart: its own code's time and the system's, and compression.
  if (mode == "--backend-parts") {
    plosk::bench::MeasureParts();
    return 0;
  }
  plosk::bench::Measure(/*backendOnly=*/mode == "--backend");
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench-growth: %s\n", error.what());
  return 1;
}
