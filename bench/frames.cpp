// How long the heaviest frames of a level take to update and to turn into a draw list, and what a frame at rest costs.
// With --window it draws them too, in a real window: the time of the whole frame, update, draw and present. With
// --driver-calls [LEVEL], in a window and with the driver's counter preloaded, it counts the draw calls of frames at
// rest, in every shipped level or in that one; --driver-calls-levels LIST counts those levels for another process,
// which --driver-calls-records FILE... is, reporting every shipped level from what they wrote. With --batches [COMBOS]
// it prints the draw list's batches of two rainbows' combos, and what keeps apart those of the frame that holds the
// most.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <sstream>

#include <fmt/ranges.h>

#include "allocation_counter.hpp"
#include "board/board_manager.hpp"
#include "driver_calls.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/drawing/draw_list.hpp"
#include "engine/input/input.hpp"
#include "engine/services/http.hpp"
#include "peak_memory.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "playtest/driver.hpp"
#include "playtest/level_reader.hpp"
#include "report.hpp"

namespace plosk::bench {
namespace {

// Two specials side by side, swapped into each other again and again.
struct Heavy {
  const char* name;
  Path level;
  BoardPosition from, to;
};
const Heavy kHeavy[] = {
    {"two rainbows on a full board", Path(PLOSK_BENCH_LEVELS) / "two_rainbows.json", {4, 4}, {4, 5}},
    {"rainbow and bomb among blockers", Path(PLOSK_BENCH_LEVELS) / "blockers.json", {4, 4}, {4, 5}},
};
const Path kBlockers = Path(PLOSK_BENCH_LEVELS) / "blockers.json";
constexpr int kCombos = 12;
// Drawn, a moment is played until it has given enough frames for its 99th percentile to be the tenth slowest rather
// than one of a handful, or for two minutes once it has given enough for the fifth slowest. SDL's own rasteriser, which
// takes a minute of frames for a combo, gives that many in some four to six minutes; past six the figure is over what
// it gave, as its note says.
// The moment itself is the combo's peak of drawing at half its height: its frames from the first to the last that draw
// more than halfway from what the board drew at rest, as the finger touched it, to the most that one of its frames
// draws. The swap's slide and the cascades before the peak, and the refill and settling after it, are left out; the
// lighter frames within it are kept.
constexpr int kLeastDrawnCombos = 2;
constexpr size_t kEnoughDrawnFrames = 1000;
constexpr double kEnoughDrawnSeconds = 120;
constexpr size_t kLeastDrawnFrames = 500;
constexpr double kMostDrawnSeconds = 360;
// Long enough for the game's periodic work: the network probe, the hints, the pieces' idle animations.
constexpr double kSecondsAtRest = 60;
// The full board, and a level with a goal, whose pieces have idle animations.
const std::string kRestLevels[] = {kHeavy[0].level.string(), "12"};
constexpr double kFrameBudgetMs = 2;
constexpr double kDrawnFrameBudgetMs = 20;
constexpr int kMaxDrawCalls = 40;
constexpr double kMaxAreasAtRest = 2.5;
// A frame lasts as long as the scene's frame rate asks, so these are a second of a level at rest.
constexpr int kDrawCallFrames = 30;
// A level at rest shows its hint 7.5 s after its board came to rest, and the hinted pieces wiggle for some 2 s; the
// draw calls are counted again over its first second.
constexpr double kHintPatience = 12;

struct Frame {
  double wallMs;
  double cpuMs;
  // Of the game's thread alone, which runs the game's own part and the driver's setup of the draws in series.
  double threadCpuMs;
  // Window areas drawn, in a window.
  double areas;
  size_t batches;
  int64_t allocations;
  // A request was sent or answered: the network client allocates for every exchange.
  bool isExchanging;
};

// Of all the process's threads: the game paints texts on helpers, and a renderer may fill pixels on threads of its own.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The machine's load over the last minute, as /proc/loadavg tells it.
double LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double load = 0;
  file >> load;
  return load;
}

// One frame as the game runs it: in a window, drawn and presented; without one, up to its draw list.
Frame TimedFrame() {
  const bool wasExchanging = Http().IsBusy();
  const AllocationCounter counter;
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuMs(), threadStart = ThreadCpuMs();
  Engine& engine = Engine::Current();
  engine.Step();
  // A window has drawn the list already, and walking the scene again would count against the frame.
  const size_t batches = engine.IsWindowed() ? 0 : engine.BuildDrawList().batches.size();
  return {.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
          .cpuMs = ProcessCpuMs() - cpuStart,
          .threadCpuMs = ThreadCpuMs() - threadStart,
          .areas = engine.IsWindowed() ? engine.DrawnAreas() : 0,
          .batches = batches,
          .allocations = counter.Count(),
          .isExchanging = wasExchanging || Http().IsBusy()};
}

void Enter(Driver& driver, const std::string& level) {
  const Json answer = driver.Run("level " + level);
  if (!answer["ok"]) throw std::runtime_error("cannot enter the level: " + answer.dump());
}

Vec2 PointOf(BoardPosition cell) {
  return Camera::Main().WorldToScreen(BoardManager::main->GetSlotPosition(cell.x, cell.y));
}

// Swaps the two specials as a finger would, and times every frame from the touch until the board is at rest again.
std::vector<Frame> PlayCombo(const Heavy& heavy, const std::function<void(const Frame&)>& onFrame = {}) {
  using Kind = InputEvent::Kind;
  std::vector<Frame> frames;
  const Vec2 from = PointOf(heavy.from), to = PointOf(heavy.to);
  for (const auto& [kind, point] : {std::pair{Kind::PointerDown, from},
                                    {Kind::PointerMove, Mix(from, to, .5f)},
                                    {Kind::PointerMove, to},
                                    {Kind::PointerUp, to}}) {
    Input().Push({.kind = kind, .position = point});
    frames.push_back(TimedFrame());
    if (onFrame) onFrame(frames.back());
  }
  constexpr int kCalmFrames = 3;
  constexpr double kPatience = 60;
  const double end = Time().unscaledNow + kPatience;
  for (int calm = 0; calm < kCalmFrames && Time().unscaledNow < end;) {
    frames.push_back(TimedFrame());
    if (onFrame) onFrame(frames.back());
    calm = level_reader::HasResult() || level_reader::IsAtRest() ? calm + 1 : 0;
  }
  return frames;
}

// The frames of a combo's heavy moment, its peak of drawing at half its height above the board at rest.
std::vector<Frame> HeavyMoment(const std::vector<Frame>& frames) {
  if (frames.empty()) return {};
  const double atRest = frames.front().areas, most = std::ranges::max(frames, {}, &Frame::areas).areas;
  const auto isHeavy = [&](const Frame& frame) { return frame.areas > (atRest + most) / 2; };
  const auto first = std::ranges::find_if(frames, isHeavy);
  if (first == frames.end()) return {};
  const auto last = std::ranges::find_if(frames.rbegin(), frames.rend(), isHeavy).base();
  return {first, last};
}

// Where the percentile falls in the sorted values.
size_t PercentileIndex(size_t count, double share) {
  return std::min(count - 1, static_cast<size_t>(share * static_cast<double>(count)));
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[PercentileIndex(values.size(), share)];
}

// "the slowest", "the 2nd slowest", ...: which frame of so many the 99th percentile is.
std::string SlowestByRank(size_t count, double share) {
  const size_t rank = count - PercentileIndex(count, share);
  if (rank == 1) return "the slowest";
  const size_t tens = rank % 100 / 10, units = rank % 10;
  const char* suffix = tens == 1 || units == 0 || units > 3 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : "rd";
  return fmt::format("the {}{} slowest", rank, suffix);
}

double Percentile(const std::vector<Frame>& frames, double Frame::* member, double share) {
  std::vector<double> values;
  for (const Frame& frame : frames) values.push_back(frame.*member);
  return Percentile(std::move(values), share);
}

// In a window, over the frames of the heavy moments; without one, which draws nothing, over every frame from the
// touch to rest.
void ReportHeaviest(const Heavy& heavy, const std::vector<Frame>& all, const std::vector<Frame>& moments, int combos,
                    bool windowed) {
  const std::vector<Frame>& frames = windowed ? moments : all;
  if (frames.empty()) throw std::runtime_error(fmt::format("{} drew no heavy frame", heavy.name));
  const double budgetMs = windowed ? kDrawnFrameBudgetMs : kFrameBudgetMs;
  const double wall = Percentile(frames, &Frame::wallMs, .99), cpu = Percentile(frames, &Frame::cpuMs, .99);
  PrintFigure(fmt::format("{}: 99th pct, wall", heavy.name), fmt::format("{:.3f} ms", wall),
              fmt::format("< {} ms", budgetMs), wall < budgetMs);
  // In a window the mark is on the drawn frame's wall time alone: the rasteriser's threads fill pixels side by side,
  // so their processor time added up is not a time that the player waits, and it is printed as not judged. Without a
  // window the game's thread does nearly all of the work, and both are held to the mark.
  if (windowed) {
    PrintNote(
        fmt::format("processor time of all threads at the 99th pct {:.3f} ms, not judged: the mark is on the "
                    "frame's wall time",
                    cpu));
  } else {
    PrintFigure(fmt::format("{}: 99th pct, CPU", heavy.name), fmt::format("{:.3f} ms", cpu),
                fmt::format("< {} ms", budgetMs), cpu < budgetMs);
  }
  PrintNote(fmt::format("{} frames of {} combos, the 99th pct {} of them; median {:.3f} ms, slowest {:.3f} ms wall{}",
                        frames.size(), combos, SlowestByRank(frames.size(), .99),
                        Percentile(frames, &Frame::wallMs, .5), Percentile(frames, &Frame::wallMs, 1),
                        windowed ? "" : "; CPU of all threads"));
  if (!windowed) return;
  PrintNote(fmt::format(
      "over each combo's peak of drawing at half its height above the board at rest; over all {} frames from the "
      "touch to rest, 99th pct {:.3f} ms wall",
      all.size(), Percentile(all, &Frame::wallMs, .99)));
  PrintNote(fmt::format("window areas a frame over the same {} frames: median {:.2f}, most {:.2f}", frames.size(),
                        Percentile(frames, &Frame::areas, .5), Percentile(frames, &Frame::areas, 1)));
  // The game's thread runs in series what the rasteriser's threads do not fill: a frame takes about its processor
  // time and the rest of all threads' shared over the rasteriser's.
  std::vector<Frame> slowest;
  for (const Frame& frame : frames) {
    if (frame.wallMs >= wall) slowest.push_back(frame);
  }
  PrintNote(fmt::format(
      "processor time, the game's thread and all threads: median frame {:.1f} and {:.1f} ms; the {} frames at and "
      "above the 99th pct, medians {:.1f} and {:.1f} ms, {:.1f} ms wall, {:.2f} window areas",
      Percentile(frames, &Frame::threadCpuMs, .5), Percentile(frames, &Frame::cpuMs, .5), slowest.size(),
      Percentile(slowest, &Frame::threadCpuMs, .5), Percentile(slowest, &Frame::cpuMs, .5),
      Percentile(slowest, &Frame::wallMs, .5), Percentile(slowest, &Frame::areas, .5)));
}

// The most batches of the draw list in a frame at rest in each shipped level, and on the board of blockers: what a
// frame drawn whole hands the renderer, a call for each batch, whatever part of the window changed. In a window, a
// frame that draws only what changed hands it those batches again for each part (ReportDriverCalls counts those).
void ReportBatches(Driver& driver) {
  const auto mostAtRest = [&](const std::string& level) {
    Enter(driver, level);
    Engine::Current().RunFor(1);
    size_t most = 0;
    for (int frame = 0; frame < kDrawCallFrames; ++frame) most = std::max(most, TimedFrame().batches);
    return most;
  };
  size_t worst = 0;
  int worstLevel = 0;
  for (int level = 1; level <= ServerDataTable::MAX_LEVEL; ++level) {
    if (const size_t calls = mostAtRest(std::to_string(level)); calls > worst) {
      worst = calls;
      worstLevel = level;
    }
  }
  PrintValue(fmt::format("shipped levels at rest: batches, level {}", worstLevel), fmt::format("{}", worst));
  PrintValue("board of blockers at rest: batches", fmt::format("{}", mostAtRest(kBlockers.string())));
  PrintNote(
      fmt::format("the most of {} frames at rest after the first second, in each of the {} levels, in the draw "
                  "list without a window: what a frame drawn whole hands the renderer",
                  kDrawCallFrames, ServerDataTable::MAX_LEVEL));
}

// What reached the driver in frames of a level at rest: the most in one frame.
struct CallsAtRest {
  long draws = 0, renderCalls = 0;
  int presented = 0;
  // Window areas drawn a frame, the mean of the frames.
  double areas = 0;
  // The hint came within its time, and the frames after it took more calls than those before it.
  bool hinted = false, worstHinted = false;
  // The figure before the hint and from it on, render commands on SDL's own renderer and draws on the default, and
  // the same as the mean of the frames.
  long before = 0, withHint = 0;
  double meanDraws = 0, meanRenderCalls = 0, meanBefore = 0, meanWithHint = 0;
};

CallsAtRest MostCallsOver(int frames) {
  Engine& engine = Engine::Current();
  CallsAtRest most;
  for (int frame = 0; frame < frames; ++frame) {
    const std::optional<DriverCalls> before = DriverCallsNow();
    if (!before) throw std::runtime_error("the driver's counter is not preloaded");
    engine.Step();
    const DriverCalls after = *DriverCallsNow();
    most.draws = std::max(most.draws, after.draws - before->draws);
    most.renderCalls = std::max(most.renderCalls, after.renderCalls - before->renderCalls);
    most.presented += after.presents > before->presents;
    most.areas += engine.DrawnAreas() / frames;
    most.meanDraws += static_cast<double>(after.draws - before->draws) / frames;
    most.meanRenderCalls += static_cast<double>(after.renderCalls - before->renderCalls) / frames;
  }
  return most;
}

// The frames of a level at rest after its first second, and again from its hint on: the worse of the two.
CallsAtRest DriverCallsAtRest(Driver& driver, const std::string& level) {
  Enter(driver, level);
  Engine& engine = Engine::Current();
  engine.RunFor(1);
  CallsAtRest calm = MostCallsOver(kDrawCallFrames);
  const bool isSoftware = engine.RendererName() == "software";
  const auto figure = [&](const CallsAtRest& calls) { return isSoftware ? calls.renderCalls : calls.draws; };
  const auto mean = [&](const CallsAtRest& calls) { return isSoftware ? calls.meanRenderCalls : calls.meanDraws; };
  calm.before = figure(calm);
  calm.meanBefore = mean(calm);
  bool isHinted = false;
  const LogListener hint([&](LogLevel, std::string_view line) { isHinted = isHinted || line == "ShowHint"; });
  for (const double end = Time().unscaledNow + kHintPatience; !isHinted && Time().unscaledNow < end;) engine.Step();
  if (!isHinted) return calm;
  const CallsAtRest hinted = MostCallsOver(kDrawCallFrames);
  return {.draws = std::max(calm.draws, hinted.draws),
          .renderCalls = std::max(calm.renderCalls, hinted.renderCalls),
          .presented = calm.presented + hinted.presented,
          .areas = std::max(calm.areas, hinted.areas),
          .hinted = true,
          .worstHinted = figure(hinted) > figure(calm),
          .before = figure(calm),
          .withHint = figure(hinted),
          .meanBefore = mean(calm),
          .meanWithHint = mean(hinted)};
}

// A level's count at rest, as a process that counts some of the shipped levels hands it to the one that reports them
// all: SDL's own renderer counts a few levels in each of several processes.
struct LevelCalls {
  int level = 0;
  CallsAtRest calls;
};

std::string RecordLine(const LevelCalls& counted) {
  const CallsAtRest& calls = counted.calls;
  return fmt::format("level {} {} {} {} {} {} {} {} {} {} {}", counted.level, calls.draws, calls.renderCalls,
                     calls.presented, calls.areas, int{calls.hinted}, int{calls.worstHinted}, calls.before,
                     calls.withHint, calls.meanBefore, calls.meanWithHint);
}

std::optional<LevelCalls> ParseRecord(const std::string& line) {
  std::istringstream in(line);
  std::string word;
  LevelCalls counted;
  CallsAtRest& calls = counted.calls;
  int hinted = 0, worstHinted = 0;
  in >> word >> counted.level >> calls.draws >> calls.renderCalls >> calls.presented >> calls.areas >> hinted >>
      worstHinted >> calls.before >> calls.withHint >> calls.meanBefore >> calls.meanWithHint;
  if (word != "level" || in.fail()) return std::nullopt;
  calls.hinted = hinted != 0;
  calls.worstHinted = worstHinted != 0;
  return counted;
}

// The shipped levels' counts that other processes wrote, each level once; a level that no file holds is missing,
// whatever became of the process that was to count it.
struct Records {
  std::vector<LevelCalls> levels;
  std::vector<int> missing;
};

Records ReadRecords(std::span<char* const> files) {
  std::map<int, LevelCalls> byLevel;
  for (const char* name : files) {
    std::ifstream file(name);
    for (std::string line; std::getline(file, line);) {
      const std::optional<LevelCalls> counted = ParseRecord(line);
      if (!counted) continue;
      if (!byLevel.emplace(counted->level, *counted).second)
        throw std::runtime_error(fmt::format("level {} was counted twice", counted->level));
    }
  }
  Records records;
  for (int level = 1; level <= ServerDataTable::MAX_LEVEL; ++level) {
    if (const auto found = byLevel.find(level); found != byLevel.end()) {
      records.levels.push_back(found->second);
    } else {
      records.missing.push_back(level);
    }
  }
  return records;
}

std::vector<LevelCalls> CountLevels(Driver& driver, std::span<const int> levels) {
  std::vector<LevelCalls> counted;
  for (const int level : levels) counted.push_back({level, DriverCallsAtRest(driver, std::to_string(level))});
  return counted;
}

// "3,7,11": the levels that one process of several counts.
std::vector<int> ParseLevels(std::string_view list) {
  std::vector<int> levels;
  for (size_t at = 0; at <= list.size();) {
    const size_t comma = std::min(list.find(',', at), list.size());
    levels.push_back(std::stoi(std::string(list.substr(at, comma - at))));
    at = comma + 1;
  }
  return levels;
}

std::vector<int> AllLevels() {
  std::vector<int> levels(ServerDataTable::MAX_LEVEL);
  std::iota(levels.begin(), levels.end(), 1);
  return levels;
}

// The draw calls that reach the driver at rest, in the real window, in each shipped level, or in only the one given,
// on the board of blockers and on the full board. SDL's own software renderer has no driver: there the figure is its
// render commands, one for each of SDL's render calls, and its levels come counted by several processes at once, as
// on its one thread they would take a quarter of an hour; a level that none of them counted fails the figure.
void ReportDriverCalls(Driver& driver, const std::vector<LevelCalls>& counted, int onlyLevel,
                       std::span<const int> missing = {}) {
  const bool isSoftware = Engine::Current().RendererName() == "software";
  const auto figure = [&](const CallsAtRest& calls) { return isSoftware ? calls.renderCalls : calls.draws; };
  const std::string_view what = isSoftware ? "render commands" : "driver draw calls";
  CallsAtRest worst, mostDrawn;
  std::vector<double> levels, areas;
  std::vector<std::pair<long, int>> byLevel;
  int worstLevel = 0, mostDrawnLevel = 0, presented = 0, frames = 0, over = 0, hinted = 0, worseHinted = 0;
  for (const auto& [level, calls] : counted) {
    presented += calls.presented;
    frames += calls.hinted ? 2 * kDrawCallFrames : kDrawCallFrames;
    over += figure(calls) > kMaxDrawCalls;
    hinted += calls.hinted;
    worseHinted += calls.worstHinted;
    levels.push_back(static_cast<double>(figure(calls)));
    byLevel.emplace_back(figure(calls), level);
    areas.push_back(calls.areas);
    if (figure(calls) > figure(worst)) {
      worst = calls;
      worstLevel = level;
    }
    if (calls.areas > mostDrawn.areas) {
      mostDrawn = calls;
      mostDrawnLevel = level;
    }
  }
  const auto print = [&](const std::string& name, const CallsAtRest& calls) {
    PrintFigure(fmt::format("{} at rest: {}", name, what), fmt::format("{}", figure(calls)),
                fmt::format("<= {}", kMaxDrawCalls), figure(calls) <= kMaxDrawCalls);
    PrintNote(fmt::format(
        "{}{}; {:.2f} window areas a frame, the more of the two",
        isSoftware ? "" : fmt::format("from {} of SDL's render calls; ", calls.renderCalls),
        !calls.hinted
            ? fmt::format("no hint showed, {} before it (a mean of {:.1f} a frame)", calls.before, calls.meanBefore)
            : fmt::format("{} before the hint, {} with it (means of {:.1f} and {:.1f} a frame)", calls.before,
                          calls.withHint, calls.meanBefore, calls.meanWithHint),
        calls.areas));
  };
  if (!missing.empty()) {
    PrintFigure(fmt::format("shipped levels at rest: {}", what), "uncounted", fmt::format("<= {}", kMaxDrawCalls),
                false);
    PrintNote(fmt::format("{} of the {} shipped levels were not counted: level {}; their processes failed",
                          missing.size(), ServerDataTable::MAX_LEVEL, fmt::join(missing, ", ")));
  } else {
    print(
        onlyLevel > 0 ? fmt::format("level {}", onlyLevel) : fmt::format("shipped levels, worst level {}", worstLevel),
        worst);
  }
  print("board of blockers", DriverCallsAtRest(driver, kBlockers.string()));
  print("full board", DriverCallsAtRest(driver, kHeavy[0].level.string()));
  const std::string window = WindowDescription(Engine::Current().RendererName()).substr(6);
  if (onlyLevel > 0) {
    PrintNote(fmt::format(
        "the most in a frame of {} frames at rest after the first second and of {} from the hint on, in the real "
        "window of {}; level {} alone, not every level; {} of {} frames of the level presented",
        kDrawCallFrames, kDrawCallFrames, window, onlyLevel, presented, frames));
    return;
  }
  PrintNote(
      fmt::format("the most in a frame of {} frames at rest after the first second and of {} from the hint on, in the "
                  "real window of {}; {} of the {} levels counted over {}, the median level at {}; the hint showed "
                  "in {} levels, and took more calls than the frames before it in {}; {} of their {} frames presented",
                  kDrawCallFrames, kDrawCallFrames, window, over, counted.size(), kMaxDrawCalls,
                  levels.empty() ? 0. : Percentile(levels, .5), hinted, worseHinted, presented, frames));
  // The next after the worst, so that a reader sees how far it stands out.
  std::ranges::sort(byLevel, std::greater{});
  std::vector<std::string> most;
  for (const auto& [calls, level] : std::span(byLevel).first(std::min<size_t>(byLevel.size(), 8)))
    most.push_back(fmt::format("level {} {}", level, calls));
  PrintNote(fmt::format("the most in a frame, level by level: {}", fmt::join(most, ", ")));
  // The bench takes the processor time at rest in the level that draws the most, which `./run` reads from this line.
  if (!missing.empty()) {
    PrintFigure("shipped levels at rest: areas a frame", "uncounted", fmt::format("<= {}", kMaxAreasAtRest), false);
    return;
  }
  PrintFigure(fmt::format("shipped levels, most drawn level {} at rest: areas a frame", mostDrawnLevel),
              fmt::format("{:.2f}", mostDrawn.areas), fmt::format("<= {}", kMaxAreasAtRest),
              mostDrawn.areas <= kMaxAreasAtRest);
  PrintNote(
      fmt::format("the mean of the same {} frames before the hint, or of the {} from it, whichever drew more, in "
                  "each shipped level; the median level at {:.2f}",
                  kDrawCallFrames, kDrawCallFrames, Percentile(areas, .5)));
}

// The frames of each level of kRestLevels at rest, in that order.
void ReportRest(const std::vector<std::vector<Frame>>& levels) {
  size_t fullBoardBatches = 0;
  for (const Frame& frame : levels.front()) fullBoardBatches = std::max(fullBoardBatches, frame.batches);
  struct Tally {
    int64_t frames = 0, allocations = 0, allocatingFrames = 0;
  } quiet, exchanging;
  std::vector<Frame> all;
  for (const std::vector<Frame>& frames : levels) {
    all.insert(all.end(), frames.begin(), frames.end());
    for (const Frame& frame : frames) {
      Tally& tally = frame.isExchanging ? exchanging : quiet;
      ++tally.frames;
      tally.allocations += frame.allocations;
      tally.allocatingFrames += frame.allocations > 0;
    }
  }
  PrintValue("full board at rest: batches of the draw list", fmt::format("{}", fullBoardBatches));
  PrintFigure("at rest: the game thread's heap allocations",
              fmt::format("{} in {} frames", quiet.allocations, quiet.frames), "0", quiet.allocations == 0);
  PrintNote(fmt::format(
      "{} s at rest on the full board and in level {}; {} frames allocated, less the {} frames that sent or took a "
      "network answer, which allocated {} times",
      kSecondsAtRest, kRestLevels[1], quiet.allocatingFrames, exchanging.frames, exchanging.allocations));
  if (quiet.allocatingFrames > 0) PrintNote("`build/bench-frames --where` shows where they come from");
  PrintNote(fmt::format("a frame at rest in those two: 99th pct {:.3f} ms wall", Percentile(all, &Frame::wallMs, .99)));
}

// The batches of one frame's draw list, one a line, and for each that could have joined an earlier one of the same
// texture, blend and clip, what kept it apart: the first batch between the two whose quads overlap its own, or the
// reach of the join.
std::string PrintBatches(const DrawList& list) {
  std::string out;
  std::vector<const Texture*> pages;
  const auto pageOf = [&](const Texture* texture) {
    const auto found = std::ranges::find(pages, texture);
    if (found != pages.end()) return found - pages.begin();
    pages.push_back(texture);
    return static_cast<std::ptrdiff_t>(pages.size() - 1);
  };
  const auto quadBox = [&](size_t quad) {
    Rect box{list.vertices[quad * 6].position, list.vertices[quad * 6].position};
    for (size_t vertex = quad * 6; vertex < quad * 6 + 6; ++vertex) {
      box.min = glm::min(box.min, list.vertices[vertex].position);
      box.max = glm::max(box.max, list.vertices[vertex].position);
    }
    return box;
  };
  // The join widens each quad by two points on every side, for the pixels that it may reach on the window's grid.
  constexpr float kMargin = 4;
  const auto overlaps = [&](const DrawList::Batch& a, const DrawList::Batch& b) {
    for (int i = a.firstVertex / 6; i < (a.firstVertex + a.vertexCount) / 6; ++i) {
      const Rect mine = quadBox(i);
      for (int j = b.firstVertex / 6; j < (b.firstVertex + b.vertexCount) / 6; ++j) {
        const Rect theirs = quadBox(j);
        if (mine.min.x < theirs.max.x + kMargin && theirs.min.x < mine.max.x + kMargin &&
            mine.min.y < theirs.max.y + kMargin && theirs.min.y < mine.max.y + kMargin)
          return true;
      }
    }
    return false;
  };
  for (size_t index = 0; index < list.batches.size(); ++index) {
    const DrawList::Batch& batch = list.batches[index];
    Rect bounds = quadBox(batch.firstVertex / 6);
    for (int quad = batch.firstVertex / 6; quad < (batch.firstVertex + batch.vertexCount) / 6; ++quad) {
      const Rect box = quadBox(quad);
      bounds = {glm::min(bounds.min, box.min), glm::max(bounds.max, box.max)};
    }
    std::string apart;
    for (size_t back = index; back-- > 0;) {
      const DrawList::Batch& other = list.batches[back];
      if (other.texture != batch.texture || other.blend != batch.blend || other.clip != batch.clip) continue;
      size_t blocker = back + 1;
      while (blocker < index && !overlaps(list.batches[blocker], batch)) ++blocker;
      apart = blocker < index ? fmt::format("; like {}, {} back, kept apart by {} (page {}{})", back, index - back,
                                            blocker, pageOf(list.batches[blocker].texture),
                                            list.batches[blocker].blend == Blend::Add ? " add" : "")
                              : fmt::format("; like {}, {} back, nothing between overlaps it", back, index - back);
      break;
    }
    out += fmt::format(
        "batch {:3}: page {:2} ({}x{}) {} clip {:.0f},{:.0f} {:.0f}x{:.0f}, {:3} quads, bounds {:.0f},{:.0f} "
        "{:.0f}x{:.0f}{}\n",
        index, pageOf(batch.texture), batch.texture->width, batch.texture->height,
        batch.blend == Blend::Add ? "add   " : "normal", batch.clip.min.x, batch.clip.min.y, batch.clip.Size().x,
        batch.clip.Size().y, batch.vertexCount / 6, bounds.min.x, bounds.min.y, bounds.Size().x, bounds.Size().y,
        apart);
  }
  return out;
}

// Plays combos of two rainbows without a window, prints the batches of every frame of each, and the batch sequence of
// the frame that holds the most.
void TraceBatches(int combos) {
  Driver driver({.windowed = false, .keepsLog = false, .backend = PLOSK_BENCH_CONTENT});
  Audio().onPlayed = {};
  size_t most = 0;
  std::string mostTold;
  for (int combo = 0; combo < combos; ++combo) {
    Enter(driver, kHeavy[0].level.string());
    std::vector<size_t> counts;
    PlayCombo(kHeavy[0], [&](const Frame& frame) {
      counts.push_back(frame.batches);
      if (frame.batches <= most) return;
      most = frame.batches;
      // Walked again, the scene gives the same list: nothing has moved since the frame drew it.
      mostTold = fmt::format("the most: {} batches, frame {} of combo {}\n{}", most, counts.size() - 1, combo + 1,
                             PrintBatches(Engine::Current().BuildDrawList()));
    });
    fmt::print("combo {}: {} frames, batches {}\n", combo + 1, counts.size(), fmt::join(counts, " "));
  }
  fmt::print("{}", mostTold);
}

// With countsDriverCalls, in only that level, or in every shipped level for 0.
void Run(bool showWhere, bool windowed, std::optional<int> countsDriverCalls) {
  // With the local server, as the game is normally played. The driver's own lists of log lines and of the sounds
  // played for its scripts would count against the game.
  Driver driver({.windowed = windowed, .keepsLog = false, .backend = PLOSK_BENCH_CONTENT});
  Audio().onPlayed = {};
  const double loadBefore = LoadAverage();
  if (countsDriverCalls) {
    const int only = *countsDriverCalls;
    ReportDriverCalls(driver, CountLevels(driver, only > 0 ? std::vector{only} : AllLevels()), only);
    return;
  }
  for (const Heavy& heavy : kHeavy) {
    std::vector<Frame> heaviest, moments;
    int combos = 0;
    const auto start = std::chrono::steady_clock::now();
    const auto isEnough = [&] {
      if (!windowed) return combos >= kCombos;
      const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
      return combos >= kLeastDrawnCombos &&
             (moments.size() >= kEnoughDrawnFrames || spent.count() >= kMostDrawnSeconds ||
              (moments.size() >= kLeastDrawnFrames && spent.count() >= kEnoughDrawnSeconds));
    };
    for (; !isEnough(); ++combos) {
      Enter(driver, heavy.level.string());
      const std::vector<Frame> frames = PlayCombo(heavy);
      heaviest.insert(heaviest.end(), frames.begin(), frames.end());
      if (!windowed) continue;
      const std::vector<Frame> moment = HeavyMoment(frames);
      moments.insert(moments.end(), moment.begin(), moment.end());
    }
    ReportHeaviest(heavy, heaviest, moments, combos, windowed);
  }
  if (windowed) {
    PrintNote(
        fmt::format("whole frames, update, draw and present, in a window of {}; load average {:.1f} as they "
                    "began and {:.1f} at their end",
                    WindowDescription(Engine::Current().RendererName()).substr(6), loadBefore, LoadAverage()));
    return;
  }
  std::vector<std::vector<Frame>> rest;
  for (const std::string& level : kRestLevels) {
    std::vector<Frame>& frames = rest.emplace_back();
    Enter(driver, level);
    // The first frames after the level begins may still finish what its start began, and draw texts for the first time.
    for (const double end = Time().unscaledNow + 1; Time().unscaledNow < end;) TimedFrame();
    TraceAllocations(showWhere);
    for (const double end = Time().unscaledNow + kSecondsAtRest; Time().unscaledNow < end;)
      frames.push_back(TimedFrame());
    TraceAllocations(false);
  }
  ReportRest(rest);
  ReportBatches(driver);
}

// `--driver-calls-levels LIST` counts the levels listed, writing each one's record as it is done;
// `--driver-calls-records FILE...` reports every shipped level from such records, and counts the board of blockers
// and the full board in its own window.
void CountDriverCallsApart(std::string_view mode, std::span<char* const> rest) {
  Driver driver({.windowed = true, .keepsLog = false, .backend = PLOSK_BENCH_CONTENT});
  Audio().onPlayed = {};
  if (mode == "--driver-calls-levels") {
    if (rest.empty()) throw std::runtime_error("no levels to count");
    for (const int level : ParseLevels(rest.front())) {
      fmt::print("{}\n", RecordLine({level, DriverCallsAtRest(driver, std::to_string(level))}));
      std::fflush(stdout);
    }
    return;
  }
  const Records records = ReadRecords(rest);
  ReportDriverCalls(driver, records.levels, 0, records.missing);
}

}  // namespace
}  // namespace plosk::bench

int main(int count, char** arguments) try {
  plosk::SetConsoleLogLevel(plosk::LogLevel::Fault);
  const std::string_view mode = count > 1 ? arguments[1] : "";
  // `--driver-calls LEVEL` counts them in that level rather than in every shipped level.
  std::optional<int> countsDriverCalls;
  if (mode == "--driver-calls") countsDriverCalls = count > 2 ? std::stoi(arguments[2]) : 0;
  if (mode == "--driver-calls-levels" || mode == "--driver-calls-records") {
    plosk::bench::CountDriverCallsApart(mode, std::span(arguments + 2, arguments + std::max(count, 2)));
    return 0;
  }
  if (mode == "--batches") {
    plosk::bench::TraceBatches(count > 2 ? std::stoi(arguments[2]) : 3);
    return 0;
  }
  plosk::bench::Run(mode == "--where", mode == "--window" || countsDriverCalls, countsDriverCalls);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench-frames: %s\n", error.what());
  return 1;
}
