// The reachability probe, the IP-geolocation service and the help centre.

#include "backend/endpoints/endpoints.hpp"

namespace plosk::backend {
namespace {

constexpr const char* kHelpPage = R"(<!doctype html>
<meta charset="utf-8">
<title>Quendle Plosk help</title>
<h1>Quendle Plosk help</h1>
<p>Swap two neighbouring sweets to line up three or more of a colour. Reach the level's goals before the moves run out.
<p>Your progress is kept on your device. When you write to support, give the id shown in the settings.
)";

// A loopback address is nowhere, so every player is in the same country.
Answer Locate(const Request& request) {
  if (request.Text("key").empty()) throw BadRequest("key is missing");
  return {JsonText({{"status", "success"}, {"country", "United States"}, {"countryCode", "US"}})};
}

}  // namespace

void AddNetworkEndpoints(Routes& routes) {
  routes.Add("GET", "/quendle_plosk/ping", [](const Request&) { return Answer{"pong", "text/plain"}; });
  routes.Add("GET", "/json/", Locate);
  routes.Add("GET", "/help", [](const Request&) { return Answer{kHelpPage, "text/html"}; });
}

}  // namespace plosk::backend
