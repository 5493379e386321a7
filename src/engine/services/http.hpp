#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/files.hpp"

namespace plosk {

// Names and values, in the order they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  HttpFields headers;
  std::string body;
  // Sent in place of the body: URL-encoded, or as one part each if `multipart`. A GET sends neither.
  HttpFields form;
  bool multipart = false;
  // Seconds for the whole exchange; 0 for no limit.
  double timeout = 0;
  // Where the answer goes instead of into the response. The file appears only once a 2xx answer is complete.
  Path downloadTo;
};

struct HttpResponse {
  // Finished means that the server answered, with whatever status.
  enum class State { Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

  State state = State::Error;
  int status = 0;
  std::string body;
  // What went wrong, a status outside 2xx included; empty when Ok.
  std::string error;

  bool Ok() const { return state == State::Finished && status >= 200 && status < 300; }
};

using HttpState = HttpResponse::State;

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
// "a=1&b=2", encoded.
std::string EncodeFields(const HttpFields& fields);
// Adds the fields to the address, after any query it has.
std::string WithQuery(std::string_view url, const HttpFields& fields);
// Whether it is an http or https address with a host, the only kind that is fetched or opened.
bool IsWebAddress(std::string_view url);

class HttpWorker;

// Sends requests from a thread of its own, started by the first of them, and hands the answers back in Poll.
class HttpClient {
 public:
  // Never 0.
  using RequestId = uint64_t;
  // The response is the callback's own, so that a large body can be taken rather than copied.
  using Callback = std::function<void(HttpResponse)>;

  HttpClient();
  // Drops the requests in flight without calling back.
  ~HttpClient();

  // The callback runs once, in a later Poll.
  RequestId Send(HttpRequest request, Callback onDone = {});
  // Ends the request as Aborted, unless its callback has already run.
  void Abort(RequestId id);
  // Runs the callbacks of the requests that have ended.
  void Poll();
  // Whether any callback is still to run.
  bool IsBusy() const { return !pending.empty(); }
  // Polls until nothing is left, or gives up and returns false.
  bool WaitUntilIdle(double realSeconds);

  // In simulated time, time-outs elapse only by Advance, and Poll waits a moment for each new request. A prompt server
  // thus always answers on the next frame, in the order asked, and a silent one holds up only that frame.
  void SetSimulatedTime(bool simulated) { isTimeSimulated = simulated; }
  void Advance(double seconds);
  // The real seconds after which a server counts as silent. Generous, so that a busy machine plays the same game.
  double patience = 20;
  // Fails every request at the next Poll. New ones never touch the network.
  void SetUnreachable(bool unreachable);

 private:
  struct Pending;

  void End(Pending& request, HttpState state, std::string_view error);
  void CollectAnswers();
  void AwaitNewRequests();
  void ExpireSimulatedTimeouts();
  void Deliver();

  std::vector<Pending> pending;
  std::unique_ptr<HttpWorker> worker;
  RequestId lastId = 0;
  bool isTimeSimulated = false;
  bool isUnreachable = false;
};

HttpClient& Http();

}  // namespace plosk
