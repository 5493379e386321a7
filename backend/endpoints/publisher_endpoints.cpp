// The publisher's analytics and configuration, the maker's consent service and policy pages, and the store page.

#include <fmt/format.h>

#include "backend/endpoints/endpoints.hpp"
#include "engine/core/parse_json.hpp"

namespace plosk::backend {
namespace {

constexpr const char* kPrivacyPage = R"(<!doctype html>
<meta charset="utf-8">
<title>Quendle Plosk privacy policy</title>
<h1>Privacy policy</h1>
<p>This is a placeholder, served from your own computer. With the shipped settings nothing that the game reports leaves
that computer: your age, your progress and the analytics events stay in the game's and the local server's folders.
)";

constexpr const char* kTermsPage = R"(<!doctype html>
<meta charset="utf-8">
<title>Quendle Plosk terms of service</title>
<h1>Terms of service</h1>
<p>This is a placeholder, served from your own computer. Purchases and advertisements in this build are tests: they
cost nothing and earn nothing.
)";

// A format string for StorePage, which puts the version in place of the braces; a literal brace
// added to the page would have to be doubled.
constexpr const char* kStorePage = R"(<!doctype html>
<meta charset="utf-8">
<title>Quendle Plosk in the test store</title>
<h1>Quendle Plosk</h1>
<div>Current Version</div><span class="value"><div><span>{}</span></div></span>
)";

// What a publisher would set in the services' dashboards. A file that does not read fails the request, as the
// promotion's catalogue does.
Json Switch(const Routes& routes, const char* name) {
  // Null when the file or the name is missing. AgeGate and CommonConfig pass the value on as it
  // stands, null included, so its type in the file is the type that the client sees.
  return ParseJson(ReadFile(routes.content / "services.json").value_or("{}")).value(name, Json());
}

Answer ReceiveEvent(const Routes& routes, const Request& request) {
  // Looked up in lower case, as Translate stores header names. The key is checked before the body,
  // so a request that lacks both gets the 403.
  const auto key = request.headers.find("x-api-key");
  if (key == request.headers.end() || key->second.empty())
    return {JsonText({{"status", "error"}, {"error", "no API key"}}), "application/json", 403};
  const Json event = ParseJson(request.body, /*allowExceptions=*/false);
  // contains() is false for anything but an object, so this also refuses a list, a bare value or a
  // body that did not parse.
  if (!event.contains("ev_name")) throw BadRequest("the body is no event");
  routes.AppendLog("analytics.jsonl", event);
  return {JsonText({{"status", "success"}, {"error", ""}})};
}

Answer AgeGate(const Routes& routes, const Request& request) {
  if (request.Text("studio_id").empty() || request.Text("app_id").empty()) throw BadRequest("an id is empty");
  // One setting answers for both platforms.
  const Json setting = Switch(routes, "ageGate");
  return {JsonText({{"popup_on_android", setting}, {"popup_on_ios", setting}, {"string_en", ""}, {"string_kr", ""}})};
}

Answer TrackingStatus(const Request& request) {
  return {JsonText({{"id", 1}, {"app_name", request.Text("app_key")}, {"status", 0}})};
}

Answer CommonConfig(const Routes& routes, const Request& request) {
  // The parameter is checked for syntax alone; nothing in it affects the answer.
  if (!Json::accept(request.Text("packet_param"))) throw BadRequest("packet_param is not JSON");
  return {JsonText({{"return_code", "0"}, {"return_data", {{"ATT_ENABLE", Switch(routes, "trackingPrompt")}}}})};
}

Answer StorePage(const Routes& routes) {
  const Json version = Switch(routes, "storeVersion");
  // The version must be a string in the file: "1.2" in quotes is shown, while a bare 1.2 or a
  // missing one leaves the place empty. Calling get on a value of another type would throw.
  return {fmt::format(kStorePage, version.is_string() ? version.get<std::string>() : ""), "text/html"};
}

}  // namespace

// The lambdas hold a reference to the same routes that they are added to, so that object must stay
// where it is for as long as it serves requests. The handlers that read no file and write no log
// go without it.
void AddPublisherEndpoints(Routes& routes) {
  routes.Add("PUT", "/analytics/event", [&routes](const Request& request) { return ReceiveEvent(routes, request); });
  routes.Add("POST", "/common/gg_family", [&routes](const Request& request) { return AgeGate(routes, request); });
  routes.Add("POST", "/common/ios_idfa_status", TrackingStatus);
  routes.Add("POST", "/integration-backend/Api/CommonConfig.php",
             [&routes](const Request& request) { return CommonConfig(routes, request); });
  routes.Add("GET", "/store/apps/details", [&routes](const Request&) { return StorePage(routes); });
  routes.Add("GET", "/pp.html", [](const Request&) { return Answer{kPrivacyPage, "text/html"}; });
  routes.Add("GET", "/ts.html", [](const Request&) { return Answer{kTermsPage, "text/html"}; });
}

}  // namespace plosk::backend
