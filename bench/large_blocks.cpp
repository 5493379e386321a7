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

// glibc's own entry points, which the replacements below forward to. Their names are glibc's to give.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* old, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

constexpr size_t kLarge = 256 * 1024;
constexpr int kDepth = 28;
constexpr int kMostHeld = 4096;

struct Held {
  void* block = nullptr;
  size_t size = 0;
  int depth = 0;
  void* frames[kDepth];
};

Held held[kMostHeld];
std::mutex lock;
thread_local bool inside = false;

void Keep(void* block, size_t size) {
  if (block == nullptr || size < kLarge || inside) return;
  inside = true;
  void* frames[kDepth];
  const int depth = backtrace(frames, kDepth);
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

extern "C" {

void* malloc(size_t size) {
  void* block = __libc_malloc(size);
  Keep(block, size);
  return block;
}

void* calloc(size_t count, size_t size) {
  void* block = __libc_calloc(count, size);
  Keep(block, count * size);
  return block;
}

void* realloc(void* old, size_t size) {
  Forget(old);
  void* block = __libc_realloc(old, size);
  Keep(block, size);
  return block;
}

void free(void* block) {
  Forget(block);
  __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
  void* block = __libc_memalign(alignment, size);
  Keep(block, size);
  return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** into, size_t alignment, size_t size) {
  void* block = memalign(alignment, size);
  if (block == nullptr) return 12;
  *into = block;
  return 0;
}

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
