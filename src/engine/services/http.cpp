/*
 * Builds and checks web addresses, and follows each request from Send to its callback. Send lists
 * the request as pending and passes it to the worker, unless it is refused at once. Whatever ends
 * a request, be it an answer, an abort, a refusal or a time-out, only fills in its response; Poll
 * later takes it off the list and runs the callback. In simulated time, Poll also waits for new
 * requests and applies the time-outs that Advance has counted down.
 */
#include "engine/services/http.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/http_worker.hpp"

namespace plosk {
namespace {

constexpr std::string_view kUnreachable = "The network is unreachable";

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

// Why the request must not be sent; empty if it may.
std::string_view FlawOf(const HttpRequest& request) {
  if (!IsWebAddress(request.url)) return "Not an http or https address";
  for (const auto& [name, value] : request.headers) {
    // A line break in either part would end the header early and turn the rest into another one.
    if ((name + value).find_first_of("\r\n") != std::string::npos) return "A header holds a line break";
  }
  return {};
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // Without the cast, a byte above 0x7F could be negative and format with a minus sign. As
      // UTF-8, "é" becomes "%C3%A9".
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

std::string EncodeFields(const HttpFields& fields) {
  std::string encoded;
  for (const auto& [name, value] : fields) {
    if (!encoded.empty()) encoded += '&';
    encoded += UrlEncode(name) + '=' + UrlEncode(value);
  }
  return encoded;
}

std::string WithQuery(std::string_view url, const HttpFields& fields) {
  if (fields.empty()) return std::string(url);
  const std::string_view address = url.substr(0, url.find('#'));
  const char joint = address.find('?') == std::string_view::npos ? '?' : '&';
  return fmt::format("{}{}{}{}", address, joint, EncodeFields(fields), url.substr(address.size()));
}

bool IsWebAddress(std::string_view url) {
  const size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string scheme = ToLower(url.substr(0, schemeEnd));
  const std::string_view rest = url.substr(schemeEnd + 3);
  return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#:") != 0 &&
         std::ranges::none_of(rest, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

struct HttpClient::Pending {
  RequestId id = 0;
  Callback onDone;
  // Empty while the request is in flight; once set, the request waits only for Deliver.
  std::optional<HttpResponse> response;
  std::optional<double> simulatedSecondsLeft;
  bool wasAwaited = false;
};

// Defined here, where Pending and HttpWorker are complete types, as the members that hold them
// require.
HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback onDone) {
  Pending& sent = pending.emplace_back(Pending{.id = ++lastId, .onDone = std::move(onDone)});
  if (const std::string_view refusal = isUnreachable ? kUnreachable : FlawOf(request); !refusal.empty()) {
    End(sent, HttpState::Error, refusal);
    return sent.id;
  }
  // The worker gets 0, no limit, so that real time cannot end a request whose time-out is counted
  // by Advance.
  if (isTimeSimulated && request.timeout > 0) sent.simulatedSecondsLeft = std::exchange(request.timeout, 0);
  if (!worker) worker = std::make_unique<HttpWorker>();
  worker->Start(sent.id, std::move(request));
  return sent.id;
}

// An answer that has arrived but is not yet delivered is replaced too, so the callback still runs,
// with Aborted. An unknown or delivered id does nothing.
void HttpClient::Abort(RequestId id) {
  const auto request = std::ranges::find(pending, id, &Pending::id);
  if (request != pending.end()) End(*request, HttpState::Aborted, "The request was aborted");
}

void HttpClient::Poll() {
  if (pending.empty()) return;
  CollectAnswers();
  if (isTimeSimulated) AwaitNewRequests();
  ExpireSimulatedTimeouts();
  Deliver();
}

bool HttpClient::WaitUntilIdle(double realSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + TimeSpan(realSeconds);
  const auto hasEnded = [](const Pending& request) { return request.response.has_value(); };
  for (Poll(); IsBusy(); Poll()) {
    const TimeSpan left = deadline - std::chrono::steady_clock::now();
    if (left <= TimeSpan::zero()) return false;
    // Sleeps only if nothing is ready to deliver; a callback may just have sent a request that was
    // refused at once. With no response set, every request went through the worker, so it exists.
    if (std::ranges::none_of(pending, hasEnded)) worker->WaitForAnswer(left);
  }
  return true;
}

void HttpClient::Advance(double seconds) {
  for (Pending& request : pending) {
    if (request.simulatedSecondsLeft) *request.simulatedSecondsLeft -= seconds;
  }
}

void HttpClient::SetUnreachable(bool unreachable) {
  isUnreachable = unreachable;
  if (!unreachable) return;
  for (Pending& request : pending) {
    // A request that already has its response keeps it.
    if (!request.response) End(request, HttpState::Error, kUnreachable);
  }
}

void HttpClient::End(Pending& request, HttpState state, std::string_view error) {
  if (worker) worker->Cancel(request.id);
  request.response = HttpResponse{.state = state, .error = std::string(error)};
}

void HttpClient::CollectAnswers() {
  if (!worker) return;
  for (auto& [id, response] : worker->TakeAnswers()) {
    const auto request = std::ranges::find(pending, id, &Pending::id);
    // The request may have been ended here while its answer was on the way; the first outcome
    // stands.
    if (request != pending.end() && !request->response) request->response = std::move(response);
  }
}

void HttpClient::AwaitNewRequests() {
  // A request is waited for in one Poll only. If the wait runs out, it is marked as awaited like
  // the rest, and later Polls merely collect its answer.
  const auto isNew = [](const Pending& request) { return !request.response && !request.wasAwaited; };
  while (std::ranges::any_of(pending, isNew) && worker->WaitForAnswer(TimeSpan(patience))) CollectAnswers();
  for (Pending& request : pending) request.wasAwaited = true;
}

void HttpClient::ExpireSimulatedTimeouts() {
  for (Pending& request : pending) {
    // Runs after the answers are collected, so one that came in time wins over an expired count.
    if (!request.response && request.simulatedSecondsLeft && *request.simulatedSecondsLeft <= 0) {
      End(request, HttpState::TimedOut, "The request timed out");
    }
  }
}

void HttpClient::Deliver() {
  // A callback may send and abort, so the list is searched afresh each time. What it sends waits for the next Poll.
  const auto isDue = [newest = lastId](const Pending& request) { return request.response && request.id <= newest; };
  while (true) {
    const auto due = std::ranges::find_if(pending, isDue);
    if (due == pending.end()) return;
    // Taken off the list before the call, since a Send from the callback may move the list's
    // elements, and an Abort of its own id then finds nothing.
    Pending request = std::move(*due);
    pending.erase(due);
    if (request.onDone) Guarded("an HTTP callback", [&request] { request.onDone(std::move(*request.response)); });
  }
}

}  // namespace plosk
