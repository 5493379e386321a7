// How long the heaviest frames of a level take to update and to turn into a draw list, and what a frame at rest costs.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "allocation_counter.hpp"
#include "board/board_manager.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/drawing/draw_list.hpp"
#include "engine/input/input.hpp"
#include "engine/services/http.hpp"
#include "playtest/driver.hpp"
#include "playtest/level_reader.hpp"
#include "report.hpp"

namespace plosk::bench {
namespace {

// A full board with two rainbow bombs side by side in its middle.
const Path kLevel = Path(PLOSK_BENCH_LEVELS) / "two_rainbows.json";
constexpr BoardPosition kRainbows[] = {{4, 4}, {4, 5}};
constexpr int kCombos = 12;
// Long enough for the game's periodic work: the network probe, the hints, the pieces' idle animations.
constexpr double kRestSeconds = 60;
// The full board, and a level with a goal, whose pieces have idle animations.
const std::string kRestLevels[] = {kLevel.string(), "12"};
constexpr double kFrameBudgetMs = 2;
constexpr int kMaxDrawCalls = 40;

struct Frame {
  double wallMs;
  double cpuMs;
  size_t drawCalls;
  int64_t allocations;
  // A request was sent or answered: the network client allocates for every exchange.
  bool isExchanging;
};

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// One frame as the window would run it, less handing the list to the graphics card.
Frame TimedFrame() {
  const bool wasExchanging = Http().IsBusy();
  const AllocationCounter counter;
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMs();
  Engine& engine = Engine::Current();
  engine.Step();
  const size_t drawCalls = engine.BuildDrawList().batches.size();
  return {.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
          .cpuMs = ThreadCpuMs() - cpuStart,
          .drawCalls = drawCalls,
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

// Swaps the two rainbows as a finger would, and times every frame from the touch until the board is at rest again.
std::vector<Frame> PlayCombo() {
  using Kind = InputEvent::Kind;
  std::vector<Frame> frames;
  const Vec2 from = PointOf(kRainbows[0]), to = PointOf(kRainbows[1]);
  for (const auto& [kind, point] : {std::pair{Kind::PointerDown, from},
                                    {Kind::PointerMove, Mix(from, to, .5f)},
                                    {Kind::PointerMove, to},
                                    {Kind::PointerUp, to}}) {
    Input().Push({.kind = kind, .position = point});
    frames.push_back(TimedFrame());
  }
  constexpr int kCalmFrames = 3;
  constexpr double kPatience = 60;
  const double end = Time().unscaledNow + kPatience;
  for (int calm = 0; calm < kCalmFrames && Time().unscaledNow < end;) {
    frames.push_back(TimedFrame());
    calm = level_reader::HasResult() || level_reader::IsAtRest() ? calm + 1 : 0;
  }
  return frames;
}

double Percentile(std::vector<Frame> frames, double Frame::* member, double share) {
  std::vector<double> values;
  for (const Frame& frame : frames) values.push_back(frame.*member);
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

void ReportHeaviest(const std::vector<Frame>& frames) {
  const double wall = Percentile(frames, &Frame::wallMs, .99), cpu = Percentile(frames, &Frame::cpuMs, .99);
  PrintFigure("two rainbows on a full board: 99th pct, wall", fmt::format("{:.3f} ms", wall),
              fmt::format("< {} ms", kFrameBudgetMs), wall < kFrameBudgetMs);
  PrintFigure("two rainbows on a full board: 99th pct, CPU", fmt::format("{:.3f} ms", cpu),
              fmt::format("< {} ms", kFrameBudgetMs), cpu < kFrameBudgetMs);
  PrintNote(fmt::format("{} frames of {} combos; median {:.3f} ms, slowest {:.3f} ms wall", frames.size(), kCombos,
                        Percentile(frames, &Frame::wallMs, .5), Percentile(frames, &Frame::wallMs, 1)));
}

void ReportRest(const std::vector<Frame>& frames) {
  size_t drawCalls = 0;
  struct Tally {
    int64_t frames = 0, allocations = 0, allocatingFrames = 0;
  } quiet, exchanging;
  for (const Frame& frame : frames) {
    drawCalls = std::max(drawCalls, frame.drawCalls);
    Tally& tally = frame.isExchanging ? exchanging : quiet;
    ++tally.frames;
    tally.allocations += frame.allocations;
    tally.allocatingFrames += frame.allocations > 0;
  }
  PrintFigure("full board at rest: draw calls", fmt::format("{}", drawCalls), fmt::format("<= {}", kMaxDrawCalls),
              std::cmp_less_equal(drawCalls, kMaxDrawCalls));
  PrintFigure("full board at rest: heap allocations",
              fmt::format("{} in {} frames", quiet.allocatingFrames ? quiet.allocations : 0, quiet.frames), "0",
              quiet.allocations == 0);
  PrintNote(fmt::format(
      "{} s at rest in each of {} levels; {} frames allocated, and {} frames that sent or took a "
      "network answer allocated {} times",
      kRestSeconds, std::size(kRestLevels), quiet.allocatingFrames, exchanging.frames, exchanging.allocations));
  if (quiet.allocatingFrames > 0) PrintNote("`build/bench-frames --where` shows where they come from");
  PrintNote(fmt::format("a frame at rest: 99th pct {:.3f} ms wall", Percentile(frames, &Frame::wallMs, .99)));
}

void Run(bool showWhere) {
  // With the local server, as the game is normally played. The driver's own lists of log lines and of the sounds
  // played for its scripts would count against the game.
  Driver driver({.keepsLog = false, .backend = PLOSK_BENCH_CONTENT});
  Audio().onPlayed = {};
  std::vector<Frame> heaviest;
  for (int combo = 0; combo < kCombos; ++combo) {
    Enter(driver, kLevel.string());
    const std::vector<Frame> frames = PlayCombo();
    heaviest.insert(heaviest.end(), frames.begin(), frames.end());
  }
  std::vector<Frame> rest;
  for (const std::string& level : kRestLevels) {
    Enter(driver, level);
    // The first frames after the level begins may still finish what its start began, and draw texts for the first time.
    for (const double end = Time().unscaledNow + 1; Time().unscaledNow < end;) TimedFrame();
    TraceAllocations(showWhere);
    for (const double end = Time().unscaledNow + kRestSeconds; Time().unscaledNow < end;) rest.push_back(TimedFrame());
    TraceAllocations(false);
  }
  ReportHeaviest(heaviest);
  ReportRest(rest);
}

}  // namespace
}  // namespace plosk::bench

int main(int count, char** arguments) try {
  plosk::SetConsoleLogLevel(plosk::LogLevel::Fault);
  plosk::bench::Run(count > 1 && std::strcmp(arguments[1], "--where") == 0);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench-frames: %s\n", error.what());
  return 1;
}
