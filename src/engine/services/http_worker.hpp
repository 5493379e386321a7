#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/date_time.hpp"
#include "engine/services/http_transfer.hpp"

namespace plosk {

// The thread on which all of an HttpClient's transfers run side by side.
class HttpWorker {
 public:
  using RequestId = HttpClient::RequestId;
  struct Answer {
    RequestId id;
    HttpResponse response;
  };

  HttpWorker();
  ~HttpWorker();

  void Start(RequestId id, HttpRequest request);
  // An answer that is already on its way may still be handed out.
  void Cancel(RequestId id);
  std::vector<Answer> TakeAnswers();
  // False if there is still nothing to take after that long.
  bool WaitForAnswer(TimeSpan patience);

 private:
  void Run();
  // Answers every request with an error, for want of the library.
  void RefuseAll();
  // With the mutex held.
  void Wake();
  bool FollowOrders();
  void PostAnswers();
  void Drop(RequestId id);

  // Set by the thread once the library is open, and read under the mutex by the others.
  CURLM* multi = nullptr;
  // Only the thread touches these.
  std::map<RequestId, HttpTransfer> transfers;

  std::mutex mutex;
  std::condition_variable answered;
  // Wakes the thread only while it has no library; libcurl's own wake-up does it otherwise.
  std::condition_variable ordered;
  std::vector<std::pair<RequestId, HttpRequest>> toStart;
  std::vector<RequestId> toCancel;
  std::vector<Answer> answers;
  bool isStopping = false;

  std::thread thread;
};

}  // namespace plosk
