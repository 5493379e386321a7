#include "engine/services/http_worker.hpp"

#include <algorithm>
#include <utility>

namespace plosk {
namespace {

// Sockets, libcurl's timers and new orders all end the sleep sooner.
constexpr int kIdleSleepMilliseconds = 60'000;

}  // namespace

HttpWorker::HttpWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi = curl_multi_init();
  thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
  {
    const std::lock_guard lock(mutex);
    isStopping = true;
  }
  curl_multi_wakeup(multi);
  thread.join();
  curl_multi_cleanup(multi);
  curl_global_cleanup();
}

void HttpWorker::Start(RequestId id, HttpRequest request) {
  const std::lock_guard lock(mutex);
  toStart.emplace_back(id, std::move(request));
  curl_multi_wakeup(multi);
}

void HttpWorker::Cancel(RequestId id) {
  const std::lock_guard lock(mutex);
  toCancel.push_back(id);
  curl_multi_wakeup(multi);
}

std::vector<HttpWorker::Answer> HttpWorker::TakeAnswers() {
  const std::lock_guard lock(mutex);
  return std::exchange(answers, {});
}

bool HttpWorker::WaitForAnswer(TimeSpan patience) {
  std::unique_lock lock(mutex);
  return answered.wait_for(lock, patience, [this] { return !answers.empty(); });
}

void HttpWorker::Run() {
  while (FollowOrders()) {
    int running = 0;
    curl_multi_perform(multi, &running);
    PostAnswers();
    curl_multi_poll(multi, nullptr, 0, kIdleSleepMilliseconds, nullptr);
  }
  while (!transfers.empty()) Drop(transfers.begin()->first);
}

bool HttpWorker::FollowOrders() {
  std::unique_lock lock(mutex);
  if (isStopping) return false;
  auto starts = std::exchange(toStart, {});
  const auto cancels = std::exchange(toCancel, {});
  lock.unlock();

  for (auto& [id, request] : starts) {
    curl_multi_add_handle(multi, transfers.try_emplace(id, id, std::move(request)).first->second.Handle());
  }
  for (const RequestId id : cancels) Drop(id);
  return true;
}

void HttpWorker::PostAnswers() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
    auto& [id, transfer] =
        *std::ranges::find(transfers, message->easy_handle, [](const auto& entry) { return entry.second.Handle(); });
    Answer answer{id, transfer.Finish(message->data.result)};
    Drop(answer.id);
    const std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
    answered.notify_one();
  }
}

void HttpWorker::Drop(RequestId id) {
  const auto entry = transfers.find(id);
  if (entry == transfers.end()) return;
  curl_multi_remove_handle(multi, entry->second.Handle());
  transfers.erase(entry);
}

}  // namespace plosk
