// Plays many levels one after another in one process, without drawing and on one core, as the driver does: how much
// faster than real time that goes, and whether the memory in use grows from one pass over the levels to the next.

#include <malloc.h>
#include <sched.h>
#include <time.h>

#include <chrono>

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

void PinToOneCore() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  CPU_SET(sched_getcpu(), &cores);
  if (sched_setaffinity(0, sizeof cores, &cores) != 0) throw std::runtime_error("cannot keep to one core");
}

void Play(Driver& driver, int level) {
  for (const std::string& command : {fmt::format("level {}", level), std::string("autoplay")}) {
    const Json answer = driver.Run(command);
    if (!answer["ok"]) throw std::runtime_error(fmt::format("level {}: {}", level, answer.dump()));
  }
  // The driver keeps the log for a script to read; nobody reads it here.
  driver.TakeLog();
}

void Run(int plays) {
  PinToOneCore();
  Driver driver({.backend = PLOSK_BENCH_CONTENT});
  const int levelCount = ServerDataTable::MAX_LEVEL;
  // In use after each level of the first pass, to compare with the same level on the second.
  std::vector<double> firstPass;
  double growth = 0, summedGrowth = 0;
  int worstLevel = 0, comparedLevels = 0;
  const double cpuStart = CpuSeconds(), gameStart = Time().unscaledNow;
  const auto wallStart = std::chrono::steady_clock::now();
  for (int play = 0; play < plays; ++play) {
    const int level = play % levelCount + 1;
    Play(driver, level);
    const double inUse = HeapInUseMb();
    if (play < levelCount) {
      firstPass.push_back(inUse);
    } else if (level > kWarmingLevels) {
      const double levelGrowth = inUse - firstPass[level - 1];
      summedGrowth += levelGrowth;
      ++comparedLevels;
      if (levelGrowth > growth) {
        growth = levelGrowth;
        worstLevel = level;
      }
    }
  }
  const double cpu = CpuSeconds() - cpuStart, game = Time().unscaledNow - gameStart;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

  PrintFigure("undrawn play on one core: game time / CPU", fmt::format("{:.0f} x", game / cpu),
              fmt::format(">= {:.0f} x", kMinSpeed), game / cpu >= kMinSpeed);
  PrintNote(fmt::format("{} plays, {:.0f} s of game in {:.1f} s of CPU and {:.1f} s of wall time ({:.0f} x)", plays,
                        game, cpu, wall, game / wall));
  const bool twoPasses = plays > levelCount;
  PrintFigure(fmt::format("growth of the heap over {} levels", plays), fmt::format("{:.2f} MB", growth),
              fmt::format("<= {} MB", kMaxGrowthMb), twoPasses && growth <= kMaxGrowthMb);
  // Each level is dealt afresh on every pass, so the same level holds a little more or less: the worst of them is the
  // figure, and the average tells growth from the luck of the deal.
  const std::string worst = worstLevel ? fmt::format(", most at level {}", worstLevel) : "";
  const std::string average =
      comparedLevels ? fmt::format(", {:+.2f} MB on average", summedGrowth / comparedLevels) : "";
  PrintNote(
      fmt::format("levels {} on of the second pass against the first{}{}; {:.1f} MB in use at the end, {} MB resident",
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
