/*
 * Runs all transfers on one thread around a libcurl multi handle. Start and Cancel only queue an
 * order under the mutex and wake the thread, which takes up the orders, moves the transfers along,
 * posts what has finished and sleeps until there is more to do. Answers then wait until
 * TakeAnswers collects them.
 */
#include "engine/services/http_worker.hpp"

#include <algorithm>
#include <utility>

namespace plosk {
namespace {

// Sockets, libcurl's timers and new orders all end the sleep sooner.
constexpr int kIdleSleepMilliseconds = 60'000;

}  // namespace

// Started in the body, when all members that Run uses exist.
HttpWorker::HttpWorker() { thread = std::thread(&HttpWorker::Run, this); }

HttpWorker::~HttpWorker() {
  {
    // Released again before the join, as the thread needs the mutex to see that it should stop.
    const std::lock_guard lock(mutex);
    isStopping = true;
    Wake();
  }
  thread.join();
}

void HttpWorker::Start(RequestId id, HttpRequest request) {
  const std::lock_guard lock(mutex);
  toStart.emplace_back(id, std::move(request));
  Wake();
}

void HttpWorker::Cancel(RequestId id) {
  const std::lock_guard lock(mutex);
  toCancel.push_back(id);
  Wake();
}

void HttpWorker::Wake() {
  // libcurl remembers a wake-up that comes before the sleep, so an order queued just after
  // FollowOrders is not slept through.
  if (multi) Curl().multi_wakeup(multi);
  ordered.notify_one();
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
  // Opened here rather than as the game starts, for all the libraries it brings with it.
  const CurlLibrary* const curl = OpenCurl();
  if (!curl) return RefuseAll();
  curl->global_init(CURL_GLOBAL_DEFAULT);
  CURLM* const transfersOn = curl->multi_init();
  {
    const std::lock_guard lock(mutex);
    multi = transfersOn;
  }
  while (FollowOrders()) {
    int running = 0;
    curl->multi_perform(multi, &running);
    PostAnswers();
    curl->multi_poll(multi, nullptr, 0, kIdleSleepMilliseconds, nullptr);
  }
  while (!transfers.empty()) Drop(transfers.begin()->first);
  {
    // Cleared before the handle is closed, so that Wake cannot use it afterwards.
    const std::lock_guard lock(mutex);
    multi = nullptr;
  }
  curl->multi_cleanup(transfersOn);
  curl->global_cleanup();
}

void HttpWorker::RefuseAll() {
  std::unique_lock lock(mutex);
  while (!isStopping) {
    for (auto& [id, request] : std::exchange(toStart, {}))
      answers.push_back({id, {.state = HttpState::Error, .error = "The network library is missing"}});
    toCancel.clear();
    answered.notify_one();
    ordered.wait(lock, [this] { return isStopping || !toStart.empty(); });
  }
}

bool HttpWorker::FollowOrders() {
  const CurlLibrary& curl = Curl();
  std::unique_lock lock(mutex);
  if (isStopping) return false;
  auto starts = std::exchange(toStart, {});
  const auto cancels = std::exchange(toCancel, {});
  // Unlocked before the work, so that callers do not wait for libcurl.
  lock.unlock();

  for (auto& [id, request] : starts) {
    // Built inside the map, as a transfer cannot be moved.
    curl.multi_add_handle(multi, transfers.try_emplace(id, id, std::move(request)).first->second.Handle());
  }
  // After the starts, so that a request started and cancelled in the same round is dropped too.
  for (const RequestId id : cancels) Drop(id);
  return true;
}

void HttpWorker::PostAnswers() {
  const CurlLibrary& curl = Curl();
  int left = 0;
  while (const CURLMsg* message = curl.multi_info_read(multi, &left)) {
    auto& [id, transfer] =
        *std::ranges::find(transfers, message->easy_handle, [](const auto& entry) { return entry.second.Handle(); });
    // Made before Drop, which ends the transfer and the message, and without the mutex, as keeping
    // a download waits for the disk.
    Answer answer{id, transfer.Finish(message->data.result)};
    Drop(answer.id);
    const std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
    answered.notify_one();
  }
}

void HttpWorker::Drop(RequestId id) {
  const auto entry = transfers.find(id);
  // A cancelled request may already have finished.
  if (entry == transfers.end()) return;
  // The handle must leave the multi handle before the transfer's destructor frees it.
  Curl().multi_remove_handle(multi, entry->second.Handle());
  transfers.erase(entry);
}

}  // namespace plosk
