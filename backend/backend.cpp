#include "backend/backend.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include "backend/endpoints/endpoints.hpp"
#include "engine/core/strings.hpp"

namespace plosk::backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kWorkerThreads = 4;
constexpr size_t kMaxBodyBytes = 4 << 20;

Request Translate(const httplib::Request& http) {
  Request request{.method = http.method == "HEAD" ? "GET" : http.method, .path = http.path, .body = http.body};
  request.fields.insert(http.params.begin(), http.params.end());
  for (const auto& [name, part] : http.files) request.fields[name] = part.content;
  for (const auto& [name, value] : http.headers) request.headers[ToLower(name)] = value;
  return request;
}

// The library's default would let a second backend share the port unnoticed.
void ReuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// A client that asks for compression or for ranges of the body gets it as one text, which the library serves those
// from as it should; the game's own client asks for neither.
bool SendsAsKept(const httplib::Request& http, const AnswerBody& body) {
  return body.Shares() && !http.has_header("Accept-Encoding") && !http.has_header("Range");
}

// The kept texts are written straight to the socket, and held until the answer has gone.
void SendAsKept(AnswerBody body, const std::string& contentType, httplib::Response& response) {
  const auto kept = std::make_shared<const AnswerBody>(std::move(body));
  response.set_content_provider(
      kept->Size(), contentType, [kept](size_t offset, size_t length, httplib::DataSink& sink) {
        return kept->Write(offset, length,
                           [&sink](std::string_view part) { return sink.write(part.data(), part.size()); });
      });
}

int Bind(httplib::Server& server, int port) {
  if (port == 0) return server.bind_to_any_port(kLoopback);
  return server.bind_to_port(kLoopback, port) ? port : -1;
}

}  // namespace

Backend::Backend(BackendOptions options)
    : routes(options.content, options.state), server(std::make_unique<httplib::Server>()) {
  for (auto addEndpoints : kEndpointFamilies) addEndpoints(routes);

  const auto serve = [this, intercept = options.intercept](const httplib::Request& http, httplib::Response& response) {
    const Request request = Translate(http);
    std::optional<Answer> answer = intercept ? intercept(request) : std::nullopt;
    if (!answer) answer = routes.Serve(request);
    response.status = answer->status;
    if (SendsAsKept(http, answer->body)) return SendAsKept(std::move(answer->body), answer->contentType, response);
    // As set_content would have it, without copying the text once more.
    response.body = std::move(answer->body).Text();
    response.set_header("Content-Type", answer->contentType);
  };
  server->Get(".*", serve).Post(".*", serve).Put(".*", serve);
  server->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server->set_socket_options(ReuseAddressOnly).set_payload_max_length(kMaxBodyBytes).set_tcp_nodelay(true);
  server->set_keep_alive_max_count(1);  // An idle connection would hold up stopping.

  port = Bind(*server, options.port);
  if (port < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", options.port));
  listener = std::thread([this] { server->listen_after_bind(); });
  while (!server->is_running()) std::this_thread::yield();  // Until then it could not be stopped.
}

Backend::~Backend() {
  server->stop();
  listener.join();
}

std::string Backend::Url() const { return fmt::format("http://{}:{}", kLoopback, port); }

}  // namespace plosk::backend
