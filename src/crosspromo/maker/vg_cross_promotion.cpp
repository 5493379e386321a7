/*
 * Asks the event server whether a promotion runs, gets its three pictures from the data folder or
 * the network, and hands them to the waiting views. LoadData leads to OnRequestFinishedXPMInfo,
 * which starts ImageCachingOrDownload only for a running promotion; OnUpdate serves the views once
 * IsEnable and IsCompleted are both true. Textures, file names and the word tables share the order
 * of VGXPMSource and must change together with it.
 */
#include "crosspromo/maker/vg_cross_promotion.hpp"

#include "engine/core/parse_json.hpp"
#include "engine/services/http.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {
namespace {

constexpr const char* APP_KEY = PloskGameSettings::VGCrossPromotionAppID;
constexpr double kTimeout = 60;
constexpr std::array kSources{VGXPMSource::Icon, VGXPMSource::Banner, VGXPMSource::Popup};
constexpr std::array kLogWords{"icon", "banner", "popup"};
constexpr std::array kCreativeWords{"icon", "banner", "front_popup"};

// Guards the arrays: a value outside the enum throws instead of reading past their end.
size_t IndexOf(VGXPMSource source) {
  const auto index = static_cast<size_t>(source);
  if (index >= kSources.size()) throw std::invalid_argument("source");
  return index;
}

}  // namespace

void VGCrossPromotion::LoadData() {
  Http().Send({.method = "POST",
               .url = Settings().String("VGCrossPromotion.eventServer") + "/xpm/get_xpm_info",
               .form = {{"app_key", APP_KEY}, {"device", "aos"}, {"country_code", Prefs().GetString("CountryCode")}},
               .timeout = kTimeout},
              Bind(*this, &VGCrossPromotion::OnRequestFinishedXPMInfo));
}

VGCrossPromotion::VGCPData VGCrossPromotion::ReadData(const std::string& text) try {
  const Json answer = ParseJson(text), images = answer.value("xpm_image_info", Json::object());
  // A text of the wrong type becomes empty instead of throwing, so a banner_name of 5 costs the
  // banner but not the promotion.
  const auto textOf = [](const Json& object, const char* name) {
    return object.contains(name) && object[name].is_string() ? object[name].get<std::string>() : "";
  };
  // Only 1 turns it on; a number that no int can hold is no reason to read one.
  return {answer.value("show_on", Json()) == 1 ? 1 : 0,
          textOf(answer, "xpm_url"),
          textOf(images, "url"),
          {textOf(images, "icon_name"), textOf(images, "banner_name"), textOf(images, "front_popup_name")}};
} catch (const Json::exception& error) {
  LogWarning("[LY XPM] error : the answer cannot be read: {}", error.what());
  return {};
}

void VGCrossPromotion::OnRequestFinishedXPMInfo(const HttpResponse& response) {
  if (response.Ok()) {
    LogInfo("{}", response.body);
    data = ReadData(response.body);
    IsEnable = data.show_on == 1;
  }
  // Has to come before Start, because the routine itself sets the flag to true at its end. With no
  // promotion there is nothing to wait for, so it is true at once.
  IsCompleted = !IsEnable;
  if (IsEnable) Start(ImageCachingOrDownload());
}

Routine VGCrossPromotion::ImageCachingOrDownload() {
  // The first pass tries the local files for all three sources before the second waits for any
  // download. The downloads then run one after another.
  for (size_t i = 0; i < kSources.size(); ++i) {
    const auto file = LocalImageFiles::PathOf(data.imageNames[i]);
    textures[i] = file ? Texture::Packed(ReadFile(*file).value_or("")) : nullptr;
    if (textures[i]) LogInfo("[LY XPM] {} image completed from local file", kLogWords[i]);
  }
  for (const VGXPMSource source : kSources) {
    if (!GetTexture(source)) co_await DownloadImage(source);
  }
  // Reached even if a download failed; GetTexture then stays null for that source.
  IsCompleted = true;
}

Routine VGCrossPromotion::DownloadImage(VGXPMSource source) {
  // A copy, as data may be replaced by a newer answer while the routine waits.
  const std::string name = data.imageNames[IndexOf(source)];
  if (!LocalImageFiles::PathOf(name)) {
    LogWarning("[LY XPM] error : not the name of a picture: {}", name);
    co_return;
  }
  // The callback shares ownership of the answer, so it can still write there if the routine is
  // gone by then.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  Http().Send({.url = data.imageUrl + name, .timeout = kTimeout}, [answer](const auto& got) { *answer = got; });
  co_await Until([answer] { return answer->has_value(); });

  const HttpResponse& response = **answer;
  if (response.Ok()) textures[IndexOf(source)] = Texture::Packed(response.body);
  // The slot was empty before this call, so a picture in it came from this response. Bytes that
  // make no picture are not stored.
  if (GetTexture(source)) {
    LocalImageFiles::Store(source, name, response.body);
  } else {
    LogWarning("[LY XPM] error : {}", response.Ok() ? "not a picture" : response.error);
  }
}

void VGCrossPromotion::AddObserver(VGCrossPromotionImage& view) {
  // Adding a view again does not list it twice, and views that are gone are dropped on the way.
  std::erase_if(listObserver, [&view](const auto& known) { return !known || known.Get() == &view; });
  listObserver.emplace_back(view);
}

void VGCrossPromotion::OnUpdate() {
  if (!IsEnable || !IsCompleted) return;
  // The list is emptied before the loop, so a view that registers again from SetImage waits for
  // the next update and does not disturb the iteration.
  for (const auto& view : std::exchange(listObserver, {})) {
    if (view) view->SetImage();
  }
}

std::shared_ptr<Texture> VGCrossPromotion::GetTexture(VGXPMSource source) const { return textures[IndexOf(source)]; }

void VGCrossPromotion::OnPressBanner(VGXPMSource source) const {
  if (data.xpm_url.empty()) return;
  // The link must already contain a query, since the additions begin with "&"; for the popup they
  // end in creative=front_popup.
  Platform::Get<IBrowser>().OpenUrl(
      fmt::format("{}&adgroup={}&creative={}", data.xpm_url, APP_KEY, kCreativeWords[IndexOf(source)]));
}

}  // namespace plosk
