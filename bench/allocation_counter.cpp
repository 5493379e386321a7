/*
 * Puts its own malloc, calloc and realloc in place of glibc's, each of which calls Note and then
 * forwards the request. Note counts only while the calling thread has a live AllocationCounter,
 * and prints the stack too when tracing is on.
 */
#include "allocation_counter.hpp"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>

// glibc's own entry points, which the replacements below forward to. Their names are glibc's to give.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* old, size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace plosk::bench {
namespace {

thread_local int counters = 0;
thread_local int64_t allocations = 0;
thread_local bool inTrace = false;
bool tracing = false;

void Note() {
  if (counters == 0) return;
  ++allocations;
  // Taking a backtrace can allocate and so come back here; inTrace stops that from recursing,
  // though such allocations are still counted.
  if (!tracing || inTrace) return;
  inTrace = true;
  constexpr int kDepth = 24;
  void* frames[kDepth];
  const int depth = backtrace(frames, kDepth);
  constexpr char kRule[] = "--- allocation\n";
  // Written straight to the descriptor, since buffered output could allocate.
  [[maybe_unused]] const auto written = write(STDERR_FILENO, kRule, sizeof kRule - 1);
  backtrace_symbols_fd(frames, depth, STDERR_FILENO);
  inTrace = false;
}

}  // namespace

// Remembers the thread's running total, so counters can nest: one made at 5 reports 3 once the
// total is 8. It must be destroyed on the thread that made it, as the totals are per thread.
AllocationCounter::AllocationCounter() : start(allocations) { ++counters; }
AllocationCounter::~AllocationCounter() { --counters; }
int64_t AllocationCounter::Count() const { return allocations - start; }

void TraceAllocations(bool value) { tracing = value; }

}  // namespace plosk::bench

extern "C" {

void* malloc(size_t size) {
  plosk::bench::Note();
  return __libc_malloc(size);
}

void* calloc(size_t count, size_t size) {
  plosk::bench::Note();
  return __libc_calloc(count, size);
}

void* realloc(void* old, size_t size) {
  plosk::bench::Note();
  return __libc_realloc(old, size);
}
}
