#pragma once

#include <array>
#include <cstdio>

#include "engine/services/curl_library.hpp"
#include "engine/services/http.hpp"

namespace plosk {

// One request as libcurl sees it, and the answer so far. Destroying it leaves no half-written download behind.
class HttpTransfer {
 public:
  HttpTransfer(HttpClient::RequestId id, HttpRequest request);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  CURL* Handle() const { return handle; }
  // Makes the response once libcurl is done, and moves a complete download into place.
  HttpResponse Finish(CURLcode result);

 private:
  void SetRoute();
  void SetHeaders();
  void SetBody();
  bool Receive(std::string_view bytes);
  void ReserveBody();
  bool OpenDraft();
  bool KeepDownload();

  const CurlLibrary& curl = Curl();
  const HttpRequest request;
  const Path draftPath;
  CURL* const handle = curl.easy_init();
  curl_slist* headers = nullptr;
  curl_mime* parts = nullptr;
  FILE* draft = nullptr;
  std::string body;
  size_t received = 0;
  std::string ownError;
  std::array<char, CURL_ERROR_SIZE> curlError{};
};

}  // namespace plosk
