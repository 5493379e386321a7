/*
 * Runs the age gate from the stored age to the accept signal. OnStart recalls the age and asks the
 * service, and OnServiceAnswer then either builds the window or goes straight to OnPressAccept.
 * Both ways end there, where the age is saved if the gate is on, acceptEvent fires and the node
 * goes.
 */
#include "ads/consent/popup_vg_google_families_policy.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "engine/core/json.hpp"
#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/http.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "engine/services/wall_clock.hpp"
#include "engine/ui/button.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {

namespace {

constexpr std::string_view kAgeKey = "VGFP_Ages";
constexpr std::string_view kYearKey = "VGFP_InputtedYear";
// Ads and their rewards wait for the gate, so a silent service must not hold it up for long.
constexpr double kServiceTimeout = 5;

// These values are compared with the number the service sends, so their order is fixed. A number
// outside 0 to 3 matches none of them and the gate just finishes.
enum Switch { kOff, kAsk, kShutDown, kAskFromSecondLaunch };

int SwitchIn(const HttpResponse& response) {
  if (!response.Ok()) return kOff;
  const Json answer = ParseJson(response.body, /*allowExceptions=*/false);
  const Json::json_pointer setting("/popup_on_android");
  // Checked before the read because get<int> throws on a text.
  if (!answer.contains(setting) || !answer[setting].is_number_integer()) {
    LogWarning("The age gate's answer is refused: it gives no whole number for popup_on_android");
    return kOff;
  }
  return answer[setting].get<int>();
}

int StoredAgeToday() {
  const int given = std::clamp(Prefs().GetInt(kAgeKey), 0, PopupVGGoogleFamiliesPolicy::kMaxAge);
  const int year = Clock().Now().Year();
  // An age of 8 given in 2022 counts as 8 + 2025 - 2022 = 11 in 2025. An unknown age stays 0, a
  // missing year adds nothing, and the cap at this year keeps a clock set back from lowering the
  // age.
  return given == 0 ? 0 : given + year - std::clamp(Prefs().GetInt(kYearKey, year), 0, year);
}

}  // namespace

void PopupVGGoogleFamiliesPolicy::OnStart() {
  age = StoredAgeToday();
  HttpRequest request{.method = "POST",
                      .url = Settings().String("consent.commonUrl") + "gg_family",
                      .form = {{"studio_id", Settings().String("consent.studioId")},
                               {"app_id", Settings().String("consent.projectId")}},
                      .timeout = kServiceTimeout};
  Http().Send(std::move(request), Bind(*this, &PopupVGGoogleFamiliesPolicy::OnServiceAnswer));
}

void PopupVGGoogleFamiliesPolicy::OnServiceAnswer(const HttpResponse& response) {
  LogInfo("age gate : {:.200}", response.body);
  const int setting = SwitchIn(response);
  ShowPopup = setting == kAsk || (setting == kAskFromSecondLaunch && !PlayerDataManager::Instance().IsFirstAppInstall);
  ShutDown = setting == kShutDown;
  // When the gate is on and the age is known, this also saves today's age with this year: 8 from
  // 2022 becomes 11 from 2025.
  if (!ShowPopup || age != 0) return OnPressAccept();
  BuildView();
  ButtonAccept->SetInteractable(false);
  AppEventManager::Instance().SendAppEventAgeGateStart();
}

void PopupVGGoogleFamiliesPolicy::OnInputAgeChanged(const std::string& text) {
  // Empty or unreadable text counts as 0, which disables the button again.
  age = std::clamp(ParseInt(text).value_or(0), 0, kMaxAge);
  ButtonAccept->SetInteractable(age > 0);
}

void PopupVGGoogleFamiliesPolicy::OnPressAccept() {
  if (ShowPopup) {
    // Age and year are written together, since StoredAgeToday adds the years passed since the
    // stored one.
    Prefs().SetInt(kAgeKey, age);
    Prefs().SetInt(kYearKey, Clock().Now().Year());
    Prefs().Save();
    AppEventManager::Instance().SendAppEventAgeGateResponse(age);
  }
  acceptEvent.Emit();
  node.Destroy();
}

}  // namespace plosk
