#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace plosk {

// Calls `work` with every item, on all cores, and hands on an exception that it throws.
void ForEachInParallel(auto&& items, const auto& work) {
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (size_t index; (index = next++) < items.size();) work(items[index]);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace plosk
