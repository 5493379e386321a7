#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/routes.hpp"

namespace httplib {
class Server;
}

namespace plosk::backend {

inline constexpr int kDefaultPort = 47615;

struct BackendOptions {
  // Tables and levels are served from here, and the editor's saves land here.
  Path content;
  // Logs and whatever else the backend remembers.
  Path state;
  // 0 takes any free port.
  int port = 0;
  // Sees each request first, on one of the backend's threads. An answer that it gives is sent in place of the real one.
  std::function<std::optional<Answer>(const Request&)> intercept;
};

// The local stand-in for every server that the game calls. It listens on 127.0.0.1 for as long as it lives.
class Backend {
 public:
  // Throws std::runtime_error when the port is taken.
  explicit Backend(BackendOptions options);
  ~Backend();

  // Such as "http://127.0.0.1:47615": the value for the setting "backend".
  std::string Url() const;
  int Port() const { return port; }

 private:
  Routes routes;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread listener;
};

}  // namespace plosk::backend
