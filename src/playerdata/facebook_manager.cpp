#include "playerdata/facebook_manager.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "engine/core/parse_json.hpp"
#include "engine/services/wall_clock.hpp"
#include "platform/platform.hpp"
#include "platform/social_network.hpp"
#include "playerdata/records/record.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/android_native_utils.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

ISocialNetwork& Sdk() { return Platform::Get<ISocialNetwork>(); }

// Text that is no JSON object could hold the token anywhere, so none of it is shown.
std::string ForTheLog(Json answer) {
  if (!answer.is_object()) return "";
  if (answer.contains("access_token")) answer["access_token"] = "***";
  return JsonText(answer);
}

}  // namespace

void FacebookManager::OnPause(bool paused) {
  if (!paused) Activate();
}

void FacebookManager::Activate() {
  if (Sdk().IsInitialized()) return Sdk().ActivateApp();
  Sdk().Init([] { Sdk().ActivateApp(); });
}

void FacebookManager::CallFBLogin([[maybe_unused]] FacebookLoginFromWhere fbLoginWhere) {
  LogInfo("FaceBookManager / CallFBLogin()");
  Sdk().LogInWithReadPermissions(Bind(*this, &FacebookManager::LoginCallback));
}

void FacebookManager::LoginCallback(const SocialLoginResult& result) {
  const Json answer = ParseJson(result.rawResult, /*allowExceptions=*/false);
  LogInfo("FaceBookManager / LoginCallback() / {}", ForTheLog(answer));
  UIManager::Instance().HideLoading();
  if (!result.error.empty()) return LogWarning("login failed : {}", result.error);

  if (answer.contains("error_code") || answer.contains("error")) {
    PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", "Facebook login failed",
                                             {.enableBackCloseButton = true});
  } else if (!answer.contains("cancelled")) {
    IsLogin = Sdk().CurrentAccessToken().has_value();
    if (IsLogin) OnInitComplete();
  }
}

void FacebookManager::OnInitComplete() {
  LogInfo("FaceBookManager / OnInitComplete()");
  AppEventManager::Instance().startTimeAfterLogin = Utils::ConvertToTimestamp(Clock().UtcNow());
  const SocialAccessToken token = Sdk().CurrentAccessToken().value();
  fbAccessToken = token.tokenString;
  LogInfo("fbID = {}", token.userId);
  LogInfo("fb init");
  AndroidNativeUtils::CheckFBPushOpen();
}

void FacebookManager::CallFBLogout() {
  LogInfo("FaceBookManager / CallFBLogout()");
  Sdk().LogOut();
  IsLogin = false;
  fbAccessToken.clear();
}

}  // namespace plosk
