#pragma once
// The heap's entry points, for a library preloaded into a bench to stand in for glibc's: each forwards to glibc's own
// and tells the two hooks below, which the library defines, of every block handed out and every block about to be let
// go. Included by that one library's source alone, as it defines the entry points.

#include <cstddef>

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

namespace plosk::bench {

constexpr int kStackDepth = 28;

// A block of the heap and the call stack that handed it out or let it go, as a preload keeps them.
struct BlockStack {
  void* block = nullptr;
  size_t size = 0;
  int depth = 0;
  void* frames[kStackDepth];
};

// `block` is null where the heap had none to give; `size` is what was asked for.
void HeapHandedOut(void* block, size_t size);
// Also for the old block of a realloc, before it is moved or resized.
void HeapLettingGo(void* block);
}  // namespace plosk::bench

extern "C" {

void* malloc(size_t size) {
  void* block = __libc_malloc(size);
  plosk::bench::HeapHandedOut(block, size);
  return block;
}

void* calloc(size_t count, size_t size) {
  void* block = __libc_calloc(count, size);
  plosk::bench::HeapHandedOut(block, count * size);
  return block;
}

void* realloc(void* old, size_t size) {
  plosk::bench::HeapLettingGo(old);
  void* block = __libc_realloc(old, size);
  plosk::bench::HeapHandedOut(block, size);
  return block;
}

void free(void* block) {
  plosk::bench::HeapLettingGo(block);
  __libc_free(block);
}

void* memalign(size_t alignment, size_t size) {
  void* block = __libc_memalign(alignment, size);
  plosk::bench::HeapHandedOut(block, size);
  return block;
}

void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** into, size_t alignment, size_t size) {
  void* block = memalign(alignment, size);
  if (block == nullptr) return 12;
  *into = block;
  return 0;
}
}
