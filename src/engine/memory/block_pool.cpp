#include "engine/memory/block_pool.hpp"

#include <array>
#include <cstddef>
#include <utility>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace plosk {
namespace {

constexpr size_t kStep = 64;
constexpr size_t kLargest = 4096;

// The first block that waits in each size; plain pointers, so that nothing is torn down at exit while a static's
// routines may still be giving blocks back.
thread_local std::array<void*, kLargest / kStep> freeBlocks{};

size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }
size_t RoomOf(size_t size) { return (ClassOf(size) + 1) * kStep; }

// A waiting block holds the next one's address in its last word. The sanitizer poisons the rest, the start above all,
// where a stale routine handle would read; the leak checker follows only unpoisoned words.
void*& NextOf(void* block, size_t room) {
  return *reinterpret_cast<void**>(static_cast<std::byte*>(block) + room - sizeof(void*));
}

}  // namespace

void* TakeBlock(size_t size) {
  if (size > kLargest) return ::operator new(size);
  const size_t room = RoomOf(size);
  void*& first = freeBlocks[ClassOf(size)];
  if (!first) return ::operator new(room);
  void* const block = first;
  ASAN_UNPOISON_MEMORY_REGION(block, room);
  first = NextOf(block, room);
  return block;
}

void GiveBackBlock(void* block, size_t size) noexcept {
  if (!block) return;
  if (size > kLargest) return ::operator delete(block, size);
  const size_t room = RoomOf(size);
  void*& first = freeBlocks[ClassOf(size)];
  NextOf(block, room) = std::exchange(first, block);
  ASAN_POISON_MEMORY_REGION(block, room - sizeof(void*));
}

}  // namespace plosk
