// Whatever a client sends, the backend answers it, with an error where it must, and keeps its content sound.
//
// The input is a request written out plainly: "METHOD PATH" on the first line, then a field ("name=value") or a
// header ("name: value") on each line, then an empty line and the body.

#include "backend/endpoints/endpoints.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace plosk::backend {
namespace {

// Saves change the content, so it is copied afresh now and then, lest it grow without end.
constexpr int kRequestsPerCopy = 500;

class Playground {
 public:
  Playground() { Refresh(); }

  Routes& Next() {
    if (++served % kRequestsPerCopy == 0) Refresh();
    return *routes;
  }

 private:
  void Refresh() {
    routes.reset();
    RemovePath(content.path / "levels");
    RemovePath(content.path / "tables");
    RemovePath(state.path / "logs");
    const Path shipped = PLOSK_CONTENT_SOURCES;
    std::filesystem::copy(shipped / "tables", content.path / "tables");
    // A few levels, since several commands read all of them.
    std::filesystem::create_directories(content.path / "levels");
    for (const char* level : {"001.json", "002.json", "003.json"})
      std::filesystem::copy_file(shipped / "levels" / level, content.path / "levels" / level);
    std::filesystem::create_directories(content.path / "promo");
    std::filesystem::create_directories(state.path / "logs");
    for (const char* file : {"notices.json", "services.json", "promo/catalogue.json"}) {
      std::filesystem::copy_file(shipped / file, content.path / file,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    routes.emplace(content.path, state.path / "logs");
    for (auto addEndpoints : kEndpointFamilies) addEndpoints(*routes);
  }

  TemporaryFolder content;
  TemporaryFolder state;
  std::optional<Routes> routes;
  int served = 0;
};

Request Parse(std::string_view input) {
  Request request{.headers = {{"host", "127.0.0.1:47615"}}};
  const size_t end = input.find("\n\n");
  if (end != input.npos) request.body = input.substr(end + 2);
  const std::vector<std::string> lines = Split(input.substr(0, end), '\n');
  const std::vector<std::string> first = Split(lines.front(), ' ');
  request.method = first.front();
  if (first.size() > 1) request.path = first[1];
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const size_t equals = line.find('='), colon = line.find(": ");
    if (colon < equals) {
      request.headers[ToLower(line.substr(0, colon))] = line.substr(colon + 2);
    } else if (equals != line.npos) {
      request.fields[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return request;
}

}  // namespace
}  // namespace plosk::backend

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static plosk::backend::Playground playground;
  plosk::backend::Routes& routes = playground.Next();
  routes.Serve(plosk::backend::Parse({reinterpret_cast<const char*>(data), size}));
  return 0;
}
