#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace plosk {

// A list of at most `kCapacity` values that lives where it is declared, for what is gathered and dropped every frame.
// Adding one more than fits throws.
template <class T, size_t kCapacity>
class FixedList {
 public:
  FixedList() = default;
  FixedList(std::initializer_list<T> values) {
    for (const T& value : values) push_back(value);
  }

  void push_back(const T& value) {
    if (count == kCapacity) throw std::length_error("a fixed list is full");
    items[count++] = value;
  }
  void clear() { count = 0; }

  size_t size() const { return count; }
  bool empty() const { return count == 0; }
  T* begin() { return items.data(); }
  T* end() { return items.data() + count; }
  const T* begin() const { return items.data(); }
  const T* end() const { return items.data() + count; }
  T& front() { return items[0]; }
  const T& front() const { return items[0]; }
  T& back() { return items[count - 1]; }
  const T& back() const { return items[count - 1]; }

 private:
  std::array<T, kCapacity> items{};
  size_t count = 0;
};

}  // namespace plosk
