#pragma once

#include "engine/core/json.hpp"
#include "support/game_test.hpp"
#include "support/watched_backend.hpp"

namespace plosk {

// The game against a backend that serves `catalogue`, which starts as the shipped one.
class PromotionTest : public GameTest {
 protected:
  void Launch(std::string_view options = "") {
    WriteFile(backend.content.path / "promo/catalogue.json", catalogue.dump());
    Boot(fmt::format("--setting backend={} {}", backend.server->Url(), options));
    Do("wait 3");
  }

  void Spoil(std::string ending, backend::Answer answer) {
    backend.Sabotage([=](const backend::Request& request) {
      return request.path.ends_with(ending) ? std::optional(answer) : std::nullopt;
    });
  }

  // The addresses opened since the last call, less the backend's.
  std::vector<std::string> TakeOpened() {
    std::vector<std::string> opened;
    const Json answer = Do("log");
    for (const Json& event : answer["events"]) {
      const std::string line = event.dump();
      const size_t start = line.find("/promo/store");
      if (start != line.npos) opened.push_back(line.substr(start, line.find('"', start) - start));
    }
    return opened;
  }

  WatchedBackend backend;
  Json catalogue = Json::parse(ReadFile("content/promo/catalogue.json").value());
};

}  // namespace plosk
