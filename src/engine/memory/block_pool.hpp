#pragma once

#include <cstddef>
#include <new>

namespace plosk {

// Memory for the small objects that the game makes and drops every few frames: routine frames, tweens, the callbacks
// they carry. Freed blocks wait on a list for their size instead of going back to the heap, so that once a level has
// warmed up, a hint or a cascade allocates nothing. Each thread keeps its own lists. Big blocks go to the heap.
void* TakeBlock(size_t size);
// `size` is what the block was taken with.
void GiveBackBlock(void* block, size_t size) noexcept;

// For std::allocate_shared, which then keeps the object and its counts in one pooled block.
template <class T>
struct BlockAllocator {
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks have the heap's alignment");

  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor): allocators convert.

  T* allocate(size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
  void deallocate(T* block, size_t count) noexcept { GiveBackBlock(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const BlockAllocator<U>& /*other*/) const {
    return true;
  }
};

}  // namespace plosk
