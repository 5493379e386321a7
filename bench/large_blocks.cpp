// Preloaded into a bench that plays levels, keeps the call stack of every heap block of a quarter megabyte or more that
// is still held, so that a step of the heap in use between two rests can be laid on whoever holds it. The bench writes
// them out through plosk_bench_large_blocks, where it finds that function; a block's stack is raw addresses beside the
// library each lies in, for addr2line.

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <mutex>

#include "heap_hooks.hpp"

namespace {

constexpr size_t kLarge = 256 * 1024;
constexpr int kMostHeld = 4096;

using Held = plosk::bench::BlockStack;

Held held[kMostHeld];
std::mutex lock;
thread_local bool inside = false;

void Keep(void* block, size_t size) {
  if (block == nullptr || size < kLarge || inside) return;
  inside = true;
  void* frames[plosk::bench::kStackDepth];
  const int depth = backtrace(frames, plosk::bench::kStackDepth);
  {
    const std::lock_guard guard(lock);
    // One that a path past these let go of may have left its address here.
    for (Held& slot : held)
      if (slot.block == block) slot.block = nullptr;
    for (Held& slot : held) {
      if (slot.block != nullptr) continue;
      slot.block = block;
      slot.size = size;
      slot.depth = depth;
      for (int frame = 0; frame < depth; ++frame) slot.frames[frame] = frames[frame];
      break;
    }
  }
  inside = false;
}

void Forget(void* block) {
  if (block == nullptr || malloc_usable_size(block) < kLarge) return;
  const std::lock_guard guard(lock);
  for (Held& slot : held)
    if (slot.block == block) slot.block = nullptr;
}

}  // namespace

namespace plosk::bench {

void HeapHandedOut(void* block, size_t size) { Keep(block, size); }
void HeapLettingGo(void* block) { Forget(block); }

}  // namespace plosk::bench

extern "C" {

// Appends to `path` a line for each block held, "block SIZE" and then its stack, one frame a line, under `label`.
void plosk_bench_large_blocks(const char* path, const char* label) {
  inside = true;
  if (FILE* file = std::fopen(path, "a")) {
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(file, "== %s arena %zu inuse %zu free %zu mapped %zu in %zu\n", label, heap.arena, heap.uordblks,
                 heap.fordblks, heap.hblkhd, heap.hblks);
    std::fflush(file);
    {
      const std::lock_guard guard(lock);
      for (const Held& slot : held) {
        if (slot.block == nullptr) continue;
        char line[64];
        const int length = std::snprintf(line, sizeof line, "block %zu %p\n", slot.size, slot.block);
        [[maybe_unused]] const auto written = write(fileno(file), line, static_cast<size_t>(length));
        backtrace_symbols_fd(const_cast<void* const*>(slot.frames), slot.depth, fileno(file));
      }
    }
    std::fclose(file);
  }
  inside = false;
}
}
