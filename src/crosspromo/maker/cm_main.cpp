/*
 * Asks the banner server for a list of titles, takes the first and fetches its icon and its large
 * banner. Control goes from callAppInfo to OnList and on to two independent image requests, whose
 * answers may come in either order.
 */
#include "crosspromo/maker/cm_main.hpp"

#include "engine/core/parse_json.hpp"
#include "engine/services/http.hpp"
#include "engine/services/settings.hpp"

namespace plosk {

void CM_main::callAppInfo(const std::string& projectCode, const std::string& displayForm, const std::string& platform) {
  HttpFields form{{"from", projectCode}, {"display", displayForm}, {"platform", platform}, {"data", "json"}};
  // An empty field is left out of the form with a warning, and the request is still sent.
  std::erase_if(form, [](const auto& field) {
    if (field.second.empty()) LogWarning("{} value is null", field.first);
    return field.second.empty();
  });
  const std::string url = Settings().String("VGCrossPromotion.bannerServer") + "/mobile_xpromo/list.php";
  Http().Send({.method = "POST", .url = url, .form = form}, Bind(*this, &CM_main::OnList));
}

// The handler around the whole body also catches a list or a title of the wrong JSON type.
void CM_main::OnList(const HttpResponse& response) try {
  if (!response.Ok()) return Fail("error");
  const Json list = ParseJson(response.body);
  if (list.empty()) return Fail("Fail get cross promotion data. Please check your Project Code or Device Text");
  const Json& title = list.at(0);
  TargetProjectCode = title.value("destination_app", "");
  TargetAppUrl = title.value("store_url", "");
  FetchImage(title.value("icon_url", ""), CM_SmallIcon);
  FetchImage(title.value("image_url", ""), CM_LageBanner);
} catch (const Json::exception&) {
  Fail("error");
}

void CM_main::FetchImage(const std::string& url, std::shared_ptr<Texture>& target) {
  // The lambda keeps a reference to target until the answer comes, so target must be a member of
  // this object, not a local.
  const auto onImage = [this, &target, url](const HttpResponse& response) {
    if (!response.Ok()) return Fail("error");
    target = Texture::Packed(response.body);
    if (!target) LogWarning("The featured title's picture cannot be shown: {}", url);
    isCrossPromotionSuceess = true;
    pictureArrived.Emit();
  };
  Http().Send({.url = url}, Bind(*this, onImage));
}

void CM_main::Fail(std::string_view line) {
  isCrossPromotionSuceess = false;
  LogWarning("{}", line);
}

}  // namespace plosk
