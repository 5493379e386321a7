// The publisher's cross-promotion server, the maker's two older ones, and the media that they point to.

#include <fmt/format.h>

#include "backend/endpoints/endpoints.hpp"
#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"

namespace plosk::backend {
namespace {

constexpr const char* kLandingPage = R"(<!doctype html>
<meta charset="utf-8">
<title>Test store</title>
<h1>Test store</h1>
<p>The promoted title is invented: there is nothing to install.
)";

// Without the file nothing is promoted. One that does not read fails the request; nested too deeply, copying a member
// out of it would overflow the stack and take the whole backend down.
Json Catalogue(const Routes& routes, const char* member) {
  // A missing file and a missing member both come out as an empty object, so callers can loop over
  // the result, look up defaults in it or test it with empty(). The file is read for each call, so
  // an edit to it shows at the next request.
  return ParseJson(ReadFile(routes.content / "promo/catalogue.json").value_or("{}")).value(member, Json::object());
}

// Built from the host that the client itself called, so the link leads back to this backend
// whatever port it has. Translate puts header names in lower case, hence "host"; a request without
// that header makes at() throw.
std::string Address(const Request& request, std::string_view path) {
  return fmt::format("http://{}/promo/{}", request.headers.at("host"), path);
}

// A title "Sweet Town" gives "store?title=Sweet+Town".
std::string Landing(const Request& request, const Json& entry) {
  return Address(request, "store?title=" + ReplaceAll(entry.at("title"), " ", "+"));
}

// An empty file name gives the address of the folder, with its closing slash, which FeaturedTitle
// relies on.
std::string MediaAddress(const Request& request, const std::string& file) { return Address(request, "media/" + file); }

Answer Media(const Request& request) {
  // Just the last component of the path counts: "/promo/media/a.png" reads "a.png" directly in the
  // "promo" folder. A path that ends in a slash has no file name, so this names the folder itself
  // and the next line answers 404.
  const Path file = ContentFolder() / "promo" / Path(request.path).filename();
  if (!std::filesystem::is_regular_file(file)) return {"no such file", "text/plain", 404};
  return {ReadFile(file).value(), file.extension() == ".mp4" ? "video/mp4" : "image/png"};
}

Answer Session(const Routes& routes, const Request& request) {
  if (request.Text("key").empty()) throw BadRequest("the key is empty");
  const Json ratios = Catalogue(routes, "ratios");
  Json data;
  // A placement that the catalogue gives no ratio is still listed, with 0.
  for (const std::string placement : {"banner", "interstitial", "reward"})
    data[placement + "_placement_ratio"] = ratios.value(placement, 0);
  return {JsonText({{"data", data}})};
}

// Members read with at() are required of an ad, and the request fails without them; "skip" and
// "muted" may be left out and count as 0.
Json AdRecord(const Request& request, const Json& ad) {
  const std::string file = ad.at("file");
  return {{"ad_id", ad.at("id")},
          {"destination_app_name", ad.at("title")},
          {"landing_type", "store"},
          {"landing_destination", Landing(request, ad)},
          {"impression_postback", Address(request, "postback")},
          {"placement_type", ad.at("placement")},
          {"skippable_after", ad.value("skip", 0)},
          {"start_as_muted", ad.value("muted", 0)},
          {"resource_type", file.ends_with(".mp4") ? "video" : "image"},
          {"resource_url", MediaAddress(request, file)}};
}

// Each placement's ads take turns.
Answer NextAds(const Routes& routes, const Request& request, std::map<std::string, size_t>& turns) {
  Json data = Json::object();
  // "banner,reward" asks for one ad of each. A placement with no ads is left out of the data,
  // which stays an empty object when none has any.
  for (const std::string& placement : Split(request.Text("ad_type"), ',')) {
    std::vector<Json> ads;
    for (const Json& ad : Catalogue(routes, "ads")) {
      if (ad.at("placement") == placement) ads.push_back(ad);
    }
    // The count goes up after it is used: with two ads the answers are 0, 1, 0 and so on. The test
    // for an empty list also keeps the remainder from dividing by zero.
    if (!ads.empty()) data[placement] = AdRecord(request, ads[turns[placement]++ % ads.size()]);
  }
  return {JsonText({{"data", data}})};
}

Answer Log(const Routes& routes, const Request& request) {
  Json entry = ParseJson(request.body, /*allowExceptions=*/false);
  // This refuses a body that did not parse as well as one that is a list or a bare value, since
  // the lines below need an object to work on.
  if (!entry.is_object()) throw BadRequest("the body is no object");
  entry.erase("key");
  entry.erase("user_id");
  // Set after parsing, so it replaces any "path" in the body; it tells apart the routes that share
  // this handler and log.
  entry["path"] = request.path;
  routes.AppendLog("promotion.jsonl", entry);
  return {"{}"};
}

Answer FeaturedTitle(const Routes& routes, const Request& request) {
  const Json title = Catalogue(routes, "featured");
  if (title.empty()) return {JsonText({{"show_on", 0}})};
  // The client gets the folder's address once and the bare file names beside it, where BannerList
  // gives each image its full address.
  return {JsonText({{"show_on", 1},
                    {"data_version", {{"table_version", 1}}},
                    {"xpm_url", Landing(request, title)},
                    {"xpm_image_info",
                     {{"app_id", 1},
                      {"url", MediaAddress(request, "")},
                      {"icon_name", title.at("icon")},
                      {"front_popup_name", title.at("popup")},
                      {"banner_name", title.at("banner")}}}})};
}

Answer BannerList(const Routes& routes, const Request& request) {
  const Json title = Catalogue(routes, "featured");
  if (title.empty()) return {"[]"};
  return {JsonText(Json::array({{{"destination_app", title.at("title")},
                                 {"store_url", Landing(request, title)},
                                 {"icon_url", MediaAddress(request, title.at("icon"))},
                                 {"image_url", MediaAddress(request, title.at("popup"))}}}))};
}

}  // namespace

void AddPromotionEndpoints(Routes& routes) {
  routes.Add("GET", "/v1/session", std::bind_front(Session, std::cref(routes)));
  // The turns live in the handler itself, so they are shared by all clients and start again from
  // the first ad with each new backend. The lambda must be mutable to advance them.
  routes.Add("GET", "/v1/request", [&routes, turns = std::map<std::string, size_t>()](const Request& request) mutable {
    return NextAds(routes, request, turns);
  });
  for (const char* path : {"/v1/loaded", "/v1/impression", "/v1/skip", "/v1/finish", "/v1/click", "/promo/postback/"})
    routes.Add("PUT", path, std::bind_front(Log, std::cref(routes)));
  routes.Add("POST", "/xpm/get_xpm_info", std::bind_front(FeaturedTitle, std::cref(routes)));
  routes.Add("POST", "/mobile_xpromo/list.php", std::bind_front(BannerList, std::cref(routes)));
  routes.Add("GET", "/promo/media/*", Media);
  routes.Add("GET", "/promo/store", [](const Request&) { return Answer{kLandingPage, "text/html"}; });
}

}  // namespace plosk::backend
