// Preloaded into a bench that plays levels, keeps the call stack that freed each heap chunk of 16 KB or more which lies
// free in malloc's arena and has not been handed out again, in part or whole, so that the arena's free bytes at the
// peak can be laid on who let them go, and on what of them is still resident. The bench's peak sampler writes them out
// through plosk_bench_freed_chunks each time the resident set rises, so that the file holds them as at the last rise; a
// chunk's stack is raw addresses beside the library each lies in, for addr2line.

#include <execinfo.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <vector>

#include "heap_hooks.hpp"

namespace {

constexpr size_t kTracked = 16 * 1024;
// The flag in a chunk's size word that says malloc mapped it on its own; such a chunk leaves the process as it is
// freed.
constexpr size_t kMappedOnItsOwn = 2;

using Freed = plosk::bench::BlockStack;

// By the chunk's address; entries never overlap, as one is dropped once any of its bytes is handed out again.
std::map<uintptr_t, Freed>* freed = nullptr;
std::mutex lock;
thread_local bool inside = false;

void HandedOut(void* block) {
  if (block == nullptr || inside || freed == nullptr) return;
  inside = true;
  const auto start = reinterpret_cast<uintptr_t>(block);
  const uintptr_t end = start + malloc_usable_size(block);
  {
    const std::lock_guard guard(lock);
    auto entry = freed->upper_bound(start);
    if (entry != freed->begin() && std::prev(entry)->first + std::prev(entry)->second.size > start) --entry;
    while (entry != freed->end() && entry->first < end) entry = freed->erase(entry);
  }
  inside = false;
}

void LetGo(void* block) {
  if (block == nullptr || inside) return;
  const size_t size = malloc_usable_size(block);
  if (size < kTracked || (static_cast<size_t*>(block)[-1] & kMappedOnItsOwn) != 0) return;
  inside = true;
  Freed entry{.block = block, .size = size};
  entry.depth = backtrace(entry.frames, plosk::bench::kStackDepth);
  {
    const std::lock_guard guard(lock);
    if (freed == nullptr) freed = new std::map<uintptr_t, Freed>;
    (*freed)[reinterpret_cast<uintptr_t>(block)] = entry;
  }
  inside = false;
}

// The first backtrace loads the unwinder's library; done as this is loaded, before any thread could hold a lock here.
[[gnu::constructor]] void WarmUp() {
  void* frame = nullptr;
  inside = true;
  backtrace(&frame, 1);
  inside = false;
}

}  // namespace

namespace plosk::bench {

// Only where a block lies matters here, not what was asked for.
void HeapHandedOut(void* block, size_t /*size*/) { HandedOut(block); }
void HeapLettingGo(void* block) { LetGo(block); }

}  // namespace plosk::bench

extern "C" {

// How much of a free chunk's whole pages is resident: what it costs the resident set.
static size_t Resident(const Freed& entry) {
  const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
  const auto address = reinterpret_cast<uintptr_t>(entry.block);
  const size_t before = (page - address % page) % page;
  if (entry.size < before + page) return 0;
  const size_t whole = (entry.size - before) / page * page;
  std::vector<unsigned char> in(whole / page);
  if (mincore(static_cast<char*>(entry.block) + before, whole, in.data()) != 0) return 0;
  size_t resident = 0;
  for (const unsigned char flags : in) resident += (flags & 1) * page;
  return resident;
}

// Writes `path` afresh: the heap's counts and its free chunks by size, then "freed SIZE resident BYTES" and the stack
// that freed it, one frame a line, for each chunk still free. The stacks are named once the lock is let go, as naming
// them takes the loader's lock, which a thread loading a library holds while it allocates.
void plosk_bench_freed_chunks(const char* path) {
  inside = true;
  // What lay at the arena's top went back to the system when the heap was trimmed, and is no longer the arena's.
  const auto top = reinterpret_cast<uintptr_t>(sbrk(0));
  std::vector<Freed> copied;
  {
    const std::lock_guard guard(lock);
    if (freed != nullptr) {
      copied.reserve(freed->size());
      for (const auto& [address, entry] : *freed) {
        if (address >= top) continue;
        copied.push_back(entry);
        copied.back().size = std::min(entry.size, top - address);
      }
    }
  }
  if (FILE* file = std::fopen(path, "w")) {
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(file, "== arena %zu inuse %zu free %zu mapped %zu\n", heap.arena, heap.uordblks, heap.fordblks,
                 heap.hblkhd);
    // The arena's free chunks by size, as malloc counts them: what the stacks below cover of them.
    malloc_info(0, file);
    std::fflush(file);
    for (const Freed& entry : copied) {
      char line[64];
      const int length = std::snprintf(line, sizeof line, "freed %zu resident %zu\n", entry.size, Resident(entry));
      [[maybe_unused]] const auto written = write(fileno(file), line, static_cast<size_t>(length));
      backtrace_symbols_fd(const_cast<void* const*>(entry.frames), entry.depth, fileno(file));
    }
    std::fclose(file);
  }
  inside = false;
}
}
