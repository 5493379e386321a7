/*
 * Turns one request into options on a libcurl easy handle, takes in the answer as it arrives and
 * makes a response of it at the end. The constructor sets everything up, libcurl then calls
 * Receive for each piece, and Finish is called once with the result. Bytes go to memory or, if the
 * request names a target, to a draft file that takes the target's name only after a successful
 * answer. When Receive refuses a piece, the reason stays in ownError and the transfer ends with an
 * error. The handle keeps pointers into this object, which therefore must not move.
 */
#include "engine/services/http_transfer.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace plosk {
namespace {

// Checked before a piece is appended, so the body in memory never grows past it.
constexpr size_t kLargestAnswer = 32 << 20;
// The most that a server's word on the length of its answer reserves at once. Far above any answer the game expects,
// but well below what a lying header could ask for: a longer body still arrives, growing as it comes.
constexpr size_t kLargestReserve = 4 << 20;
// The shift is worked out as an int before it is widened: 512 << 20 is 536,870,912 and fits, but
// 2048 << 20 would not.
constexpr size_t kLargestDownload = 512 << 20;
constexpr long kConnectSeconds = 20;
constexpr long kMostRedirects = 8;
constexpr double kLongestTimeout = 24 * 60 * 60;

bool IsLoopback(const std::string& url) {
  const CurlLibrary& curl = Curl();
  const std::unique_ptr<CURLU, decltype(curl.url_cleanup)> parsed(curl.url(), curl.url_cleanup);
  char* found = nullptr;
  curl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
  curl.url_get(parsed.get(), CURLUPART_HOST, &found, 0);
  const std::string host = found ? found : "";
  curl.free(found);
  return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

// Only for values that libcurl writes as a long; a curl_off_t needs a variable of its own, as in
// ReserveBody. Reads as 0 if libcurl has no answer.
long InfoOf(CURL* handle, CURLINFO what) {
  long value = 0;
  Curl().easy_getinfo(handle, what, &value);
  return value;
}

HttpState StateOf(CURL* handle, CURLcode result) {
  if (result == CURLE_OK) return HttpState::Finished;
  if (result != CURLE_OPERATION_TIMEDOUT) return HttpState::Error;
  // No request bytes sent means that the time ran out before the server was even asked. The count
  // includes redirects, so a slow connection after the first hop is a plain timeout.
  return InfoOf(handle, CURLINFO_REQUEST_SIZE) == 0 ? HttpState::ConnectionTimedOut : HttpState::TimedOut;
}

}  // namespace

// For "/data/a.zip" and id 7 the draft is "/data/a.zip.7.part": in the same folder, so that a
// rename can put it in place, and apart from other requests for the same file.
HttpTransfer::HttpTransfer(HttpClient::RequestId id, HttpRequest toSend)
    : request(std::move(toSend)), draftPath(fmt::format("{}.{}.part", request.downloadTo.string(), id)) {
  SetRoute();
  SetHeaders();
  SetBody();
  // Without captures, so that it converts to the plain function pointer that libcurl takes.
  // Returning anything but the count makes libcurl abort the transfer.
  const curl_write_callback onBytes = [](char* bytes, size_t, size_t count, void* self) -> size_t {
    return static_cast<HttpTransfer*>(self)->Receive({bytes, count}) ? count : 0;
  };
  curl.easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBytes);
  curl.easy_setopt(handle, CURLOPT_WRITEDATA, this);
  curl.easy_setopt(handle, CURLOPT_ERRORBUFFER, curlError.data());
}

// The handle goes first, as it still refers to the parts and the headers. After a successful
// download the draft has been renamed, and the removal finds nothing.
HttpTransfer::~HttpTransfer() {
  curl.easy_cleanup(handle);
  curl.mime_free(parts);
  curl.slist_free_all(headers);
  if (draft) std::fclose(draft);
  if (!request.downloadTo.empty()) std::remove(draftPath.c_str());
}

void HttpTransfer::SetRoute() {
  curl.easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
  curl.easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which does not go well with several
  // threads.
  curl.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
  const double seconds = std::clamp(request.timeout, 0.0, kLongestTimeout);
  // Rounded up, since libcurl takes 0 as no limit at all: 0.0004 seconds becomes 1 millisecond. A
  // timeout of zero or less does mean no limit.
  curl.easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(seconds * 1000)));
  if (IsLoopback(request.url)) curl.easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
}

void HttpTransfer::SetHeaders() {
  // Large bodies go at once, without first asking the server's leave.
  headers = curl.slist_append(headers, "Expect:");
  for (const auto& [name, value] : request.headers) {
    // A header without a value must end in a semicolon, as in "X-Flag;", for libcurl to send it;
    // with a colon it would be left out.
    headers = curl.slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
  }
  curl.easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

void HttpTransfer::SetBody() {
  if (request.method == "GET") return;
  if (request.method == "HEAD") {
    curl.easy_setopt(handle, CURLOPT_NOBODY, 1L);
    return;
  }
  // POST needs no name here, as setting a body or a form already selects it. Other methods, such
  // as PUT, send their content the same way under their own name.
  if (request.method != "POST") curl.easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  if (request.multipart) {
    parts = curl.mime_init(handle);
    for (const auto& [name, value] : request.form) {
      curl_mimepart* part = curl.mime_addpart(parts);
      curl.mime_name(part, name.c_str());
      curl.mime_data(part, value.data(), value.size());
    }
    curl.easy_setopt(handle, CURLOPT_MIMEPOST, parts);
    return;
  }
  const std::string content = request.form.empty() ? request.body : EncodeFields(request.form);
  // The size has to be set before the content, which libcurl copies at once; without it the copy
  // would end at the first zero byte.
  curl.easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(content.size()));
  curl.easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, content.data());
}

bool HttpTransfer::Receive(std::string_view bytes) {
  const bool isDownload = !request.downloadTo.empty();
  if (received == 0 && !isDownload) ReserveBody();
  received += bytes.size();
  if (received > (isDownload ? kLargestDownload : kLargestAnswer)) {
    ownError = "The answer is too large";
  } else if (!isDownload) {
    body += bytes;
  } else if (!OpenDraft() || std::fwrite(bytes.data(), 1, bytes.size(), draft) != bytes.size()) {
    ownError = "Cannot write " + request.downloadTo.string();
  }
  return ownError.empty();
}

// A body that grew as it came would be copied into fresh memory at each doubling, and a large block is mapped anew
// each time, so what the server says it will send is made room for at once.
void HttpTransfer::ReserveBody() {
  curl_off_t length = -1;
  if (curl.easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK || length <= 0) return;
  body.reserve(std::min(static_cast<size_t>(length), kLargestReserve));
}

// Opens the draft at the first need. KeepDownload asks too, so an empty answer still makes an
// empty file.
bool HttpTransfer::OpenDraft() {
  if (draft) return true;
  std::error_code ignored;
  std::filesystem::create_directories(draftPath.parent_path(), ignored);
  draft = std::fopen(draftPath.c_str(), "wb");
  return draft != nullptr;
}

bool HttpTransfer::KeepDownload() {
  // The order matters: the bytes reach the disk before the name does, so a power cut does not
  // leave the target's name on a half-written file.
  return OpenDraft() && std::fflush(draft) == 0 && fsync(fileno(draft)) == 0 &&
         std::rename(draftPath.c_str(), request.downloadTo.c_str()) == 0;
}

HttpResponse HttpTransfer::Finish(CURLcode result) {
  HttpResponse response{.state = StateOf(handle, result),
                        .status = static_cast<int>(InfoOf(handle, CURLINFO_RESPONSE_CODE))};
  if (result != CURLE_OK) {
    const char* fromCurl = curlError[0] ? curlError.data() : curl.easy_strerror(result);
    // Our own reason comes first, as libcurl knows a refused piece only as a failed write.
    response.error = ownError.empty() ? fromCurl : ownError;
    return response;
  }
  response.body = std::move(body);
  if (!response.Ok()) {
    response.error = fmt::format("HTTP {}", response.status);
  } else if (!request.downloadTo.empty() && !KeepDownload()) {
    response.state = HttpState::Error;
    response.error = "Cannot write " + request.downloadTo.string();
  }
  return response;
}

}  // namespace plosk
