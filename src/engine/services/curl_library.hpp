#pragma once

#include <curl/curl.h>

namespace plosk {

// Every libcurl function the game calls, without its prefix: `curl_easy_init` is `easy_init`.
#define PLOSK_CURL_FUNCTIONS(X) \
  X(easy_cleanup)               \
  X(easy_getinfo)               \
  X(easy_init)                  \
  X(easy_setopt)                \
  X(easy_strerror)              \
  X(free)                       \
  X(global_cleanup)             \
  X(global_init)                \
  X(mime_addpart)               \
  X(mime_data)                  \
  X(mime_free)                  \
  X(mime_init)                  \
  X(mime_name)                  \
  X(multi_add_handle)           \
  X(multi_cleanup)              \
  X(multi_info_read)            \
  X(multi_init)                 \
  X(multi_perform)              \
  X(multi_poll)                 \
  X(multi_remove_handle)        \
  X(multi_wakeup)               \
  X(slist_append)               \
  X(slist_free_all)             \
  X(url)                        \
  X(url_cleanup)                \
  X(url_get)                    \
  X(url_set)

// libcurl and the twenty-odd libraries it brings are opened by the first request, on the network's own thread.
struct CurlLibrary {
#define PLOSK_CURL_POINTER(name) decltype(&::curl_##name) name = nullptr;
  PLOSK_CURL_FUNCTIONS(PLOSK_CURL_POINTER)
#undef PLOSK_CURL_POINTER
};

// Opens the library on the first call, from any thread. Null where it is missing, which is logged once; every request
// then fails.
const CurlLibrary* OpenCurl();
// Once OpenCurl has succeeded.
const CurlLibrary& Curl();

}  // namespace plosk
