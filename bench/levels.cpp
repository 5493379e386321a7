// Plays many levels one after another in one process, without drawing and on one core, as the driver does: how much
// faster than real time that goes, and whether the memory in use grows from one pass over the levels to the next.

#include <malloc.h>
#include <sched.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <thread>

#include "peak_memory.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "playtest/driver.hpp"
#include "report.hpp"

namespace plosk::bench {
namespace {

constexpr int kPlays = 200;
constexpr double kMinSpeed = 2000;
// A cache may still take in a new text or two on the second pass.
constexpr double kMaxGrowthMb = 1;
// On the first pass the early levels are played before the game has seen most of its pieces and pictures, so the
// second pass is compared only from the level after this one.
constexpr int kWarmingLevels = 40;

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double HeapInUseMb() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The cores that the bench was started on, as `taskset` gives them, read before the first sample keeps to one.
const cpu_set_t& CoresGiven() {
  static const cpu_set_t given = [] {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    sched_getaffinity(0, sizeof cores, &cores);
    return cores;
  }();
  return given;
}

// Keeps every thread of the process to one core for a sample: the one of those it was given that the system puts the
// main thread on once it may go to any of them again, so that a neighbour busy on one core lowers one sample rather
// than all three.
void PinToOneCore() {
  cpu_set_t cores = CoresGiven();
  sched_setaffinity(0, sizeof cores, &cores);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  CPU_ZERO(&cores);
  CPU_SET(sched_getcpu(), &cores);
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    // A thread that has ended since the listing needs no core.
    if (sched_setaffinity(std::stoi(thread.path().filename()), sizeof cores, &cores) != 0 && errno != ESRCH)
      throw std::runtime_error("cannot keep to one core");
  }
}

void Play(Driver& driver, int level) {
  for (const std::string& command : {fmt::format("level {}", level), std::string("autoplay")}) {
    const Json answer = driver.Run(command);
    if (!answer["ok"]) throw std::runtime_error(fmt::format("level {}: {}", level, answer.dump()));
  }
  // The driver keeps the log for a script to read; nobody reads it here.
  driver.TakeLog();
}

// The heap in use after each level of the first pass over the levels, against the same level on the second.
struct HeapGrowth {
  std::vector<double> firstPass;
  double worst = 0, summed = 0;
  int worstLevel = 0, compared = 0;

  void AfterPlay(int play, int level, int levelCount) {
    const double inUse = HeapInUseMb();
    if (play < levelCount) {
      firstPass.push_back(inUse);
    } else if (level > kWarmingLevels) {
      const double growth = inUse - firstPass[level - 1];
      summed += growth;
      ++compared;
      if (growth > worst) {
        worst = growth;
        worstLevel = level;
      }
    }
  }
};

struct Sample {
  double game = 0, cpu = 0, wall = 0;

  double Speed() const { return game / cpu; }
};

Sample PlayLevels(Driver& driver, int plays, HeapGrowth* heap) {
  PinToOneCore();
  const int levelCount = ServerDataTable::MAX_LEVEL;
  const double cpuStart = CpuSeconds(), gameStart = Time().unscaledNow;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int play = 0; play < plays; ++play) {
    const int level = play % levelCount + 1;
    Play(driver, level);
    if (heap) heap->AfterPlay(play, level, levelCount);
  }
  return {.game = Time().unscaledNow - gameStart,
          .cpu = CpuSeconds() - cpuStart,
          .wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count()};
}

void Run(int plays) {
  Driver driver({.backend = PLOSK_BENCH_CONTENT});
  HeapGrowth heap;
  const double loadBefore = LoadAverage();
  // The same plays three times, timed apart, the first also watching the heap: the median is the figure.
  std::array<Sample, 3> samples{};
  for (Sample& sample : samples) sample = PlayLevels(driver, plays, &sample == samples.data() ? &heap : nullptr);
  std::array<Sample, 3> bySpeed = samples;
  std::ranges::sort(bySpeed, {}, &Sample::Speed);
  const Sample& median = bySpeed[1];

  PrintFigure("undrawn play on one core: game time / CPU", fmt::format("{:.0f} x", median.Speed()),
              fmt::format(">= {:.0f} x", kMinSpeed), median.Speed() >= kMinSpeed);
  PrintNote(fmt::format("median of three samples of {} plays: {:.0f}, {:.0f} and {:.0f} x in turn", plays,
                        samples[0].Speed(), samples[1].Speed(), samples[2].Speed()));
  PrintNote(fmt::format("the median: {:.0f} s of game in {:.1f} s of CPU and {:.1f} s of wall time ({:.0f} x)",
                        median.game, median.cpu, median.wall, median.game / median.wall));
  PrintNote(fmt::format("load average {:.1f} as they began and {:.1f} at their end", loadBefore, LoadAverage()));
  const bool twoPasses = plays > ServerDataTable::MAX_LEVEL;
  PrintFigure(fmt::format("growth of the heap over {} levels", plays), fmt::format("{:.2f} MB", heap.worst),
              fmt::format("<= {} MB", kMaxGrowthMb), twoPasses && heap.worst <= kMaxGrowthMb);
  // Each level is dealt afresh on every pass, so the same level holds a little more or less: the worst of them is the
  // figure, and the average tells growth from the luck of the deal.
  const std::string worst = heap.worstLevel ? fmt::format(", most at level {}", heap.worstLevel) : "";
  const std::string average = heap.compared ? fmt::format(", {:+.2f} MB on average", heap.summed / heap.compared) : "";
  PrintNote(fmt::format(
      "levels {} on of the second pass against the first, in the first sample{}{}; {:.1f} MB in use at the end, {} MB "
      "resident",
      kWarmingLevels + 1, worst, average, HeapInUseMb(), ResidentMemoryKb() / 1024));
}

}  // namespace
}  // namespace plosk::bench

int main() try {
  plosk::SetConsoleLogLevel(plosk::LogLevel::Fault);
  plosk::bench::Run(plosk::bench::kPlays);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "bench-levels: %s\n", error.what());
  return 1;
}
