#include "peak_memory.hpp"
#include <time.h>

#include <SDL.h>
#include <dlfcn.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "fmt/format.h"

namespace plosk::bench {
namespace {

long StatusKb(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stol(line.substr(field.size()));
  }
  return -1;
}

// The resident set now, read from the page counts of /proc/self/statm, which cost less than the status's fields.
long ResidentFromStatmKb() {
  FILE* file = std::fopen("/proc/self/statm", "r");
  if (file == nullptr) return -1;
  long size = 0, resident = -1;
  if (std::fscanf(file, "%ld %ld", &size, &resident) != 2) resident = -1;
  std::fclose(file);
  return resident < 0 ? -1 : resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::atomic<long> mostSampledKb{0};
constexpr std::chrono::milliseconds kSampleEvery{5};

// The heap as the resident set last rose a step above where it was last read, in kilobytes: what malloc took from the
// system for its arena, what of that is in use and free, and its blocks mapped on their own.
constexpr long kHeapStepKb = 1024;
std::atomic<long> heapArenaKb{0}, heapInUseKb{0}, heapFreeKb{0}, heapMappedKb{0}, soundsKb{-1};

void ReadHeap(const std::function<size_t()>& soundBytes) {
  if (soundBytes) soundsKb = static_cast<long>(soundBytes() / 1024);
  const struct mallinfo2 heap = mallinfo2();
  heapArenaKb = static_cast<long>(heap.arena / 1024);
  heapInUseKb = static_cast<long>(heap.uordblks / 1024);
  heapFreeKb = static_cast<long>(heap.fordblks / 1024);
  heapMappedKb = static_cast<long>(heap.hblkhd / 1024);
}

// Where bench-freed-chunks is preloaded and PLOSK_BENCH_FREED names a file, writes there who freed the arena's free
// chunks, as the heap is read: the last such writing is as near the peak as the heap's own figures.
void WriteFreedChunks() {
  using Writer = void (*)(const char*);
  static const auto writer = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "plosk_bench_freed_chunks"));
  static const char* path = std::getenv("PLOSK_BENCH_FREED");
  if (writer != nullptr && path != nullptr) writer(path);
}

// Where bench-large-blocks is preloaded and PLOSK_BENCH_BLOCKS names a file, appends there the heap's large blocks and
// who allocated each, as the heap is read: the last section is the blocks held nearest the peak.
void WriteLargeBlocks(long residentKb) {
  using Writer = void (*)(const char*, const char*);
  static const auto writer = reinterpret_cast<Writer>(dlsym(RTLD_DEFAULT, "plosk_bench_large_blocks"));
  static const char* path = std::getenv("PLOSK_BENCH_BLOCKS");
  if (writer != nullptr && path != nullptr) writer(path, fmt::format("resident {}", residentKb).c_str());
}

}  // namespace

void SampleResidentMemory(std::function<size_t()> soundBytes) {
  static const bool started = [&] {
    // Detached, so that the process's end need not wait for it; it reads nothing that the end tears down.
    std::thread([soundBytes = std::move(soundBytes)] {
      long heapReadAtKb = 0;
      for (;;) {
        const long now = ResidentFromStatmKb();
        long most = mostSampledKb.load();
        while (now > most && !mostSampledKb.compare_exchange_weak(most, now)) {
        }
        if (now >= heapReadAtKb + kHeapStepKb) {
          ReadHeap(soundBytes);
          WriteFreedChunks();
          WriteLargeBlocks(now);
          heapReadAtKb = now;
        }
        std::this_thread::sleep_for(kSampleEvery);
      }
    }).detach();
    return true;
  }();
  (void)started;
}

double ProcessCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

long HighWaterMarkKb() { return StatusKb("VmHWM:"); }
long PeakMemoryKb() { return std::max({HighWaterMarkKb(), mostSampledKb.load(), ResidentFromStatmKb()}); }
std::string PeakLine() { return fmt::format("peak {} {}", PeakMemoryKb(), HighWaterMarkKb()); }
std::string HeapAtPeakLine() {
  return fmt::format("heap {} {} {} {} {}", heapArenaKb.load(), heapInUseKb.load(), heapFreeKb.load(),
                     heapMappedKb.load(), soundsKb.load());
}
long ResidentMemoryKb() { return StatusKb("VmRSS:"); }

ResidentParts ResidentPartsNow() {
  const struct mallinfo2 heap = mallinfo2();
  return {.anonymousKb = StatusKb("RssAnon:"),
          .fileKb = StatusKb("RssFile:"),
          .heapInUseKb = static_cast<long>((heap.uordblks + heap.hblkhd) / 1024)};
}

bool IsMapped(std::string_view library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(fmt::format("/{}", library)) != std::string::npos) return true;
  }
  return false;
}

std::string WindowDescription(std::string_view drawnBy) {
  SDL_Window* window = SDL_GetWindowFromID(1);
  int width = 0, height = 0;
  if (window && !drawnBy.empty()) {
    SDL_GetWindowSizeInPixels(window, &width, &height);
    return fmt::format("frame {}x{} {}", width, height, drawnBy);
  }
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "frame ? no renderer";
  SDL_GetRendererOutputSize(renderer, &width, &height);
  return fmt::format("frame {}x{} {}", width, height, info.name);
}

void Tell(const std::string& line) {
  const std::string text = line + "\n";
  [[maybe_unused]] const auto written = write(kReportDescriptor, text.data(), text.size());
}

}  // namespace plosk::bench
