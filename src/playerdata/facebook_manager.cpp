/*
 * Carries the optional social login through two requests, each answered in a callback: read
 * permissions first, then publish permissions once a token is there. The token's text is copied
 * into fbAccessToken for the rest of the game to read, and logging out empties it together with
 * IsLogin. What was granted is kept as flags in the shared analytics box, which also decide
 * whether the second request is made at all. The service itself is set up on first use and told
 * each time the game comes to the front.
 */
#include "playerdata/facebook_manager.hpp"

#include "engine/core/parse_json.hpp"
#include "platform/platform.hpp"
#include "platform/social_network.hpp"
#include "playerdata/app_event_reporting.hpp"
#include "playerdata/app_event_temp_box.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/records/record.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/android_native_utils.hpp"

namespace plosk {
namespace {

ISocialNetwork& Sdk() { return Platform::Get<ISocialNetwork>(); }

// Text that is no JSON object could hold the token anywhere, so none of it is shown.
std::string ForTheLog(Json answer) {
  if (!answer.is_object()) return "";
  // The answer came by value, so the mask stays in this copy and LoginCallback goes on reading its
  // own.
  if (answer.contains("access_token")) answer["access_token"] = "***";
  return JsonText(answer);
}

AppEventTempBox& Analytics() { return appEventTempBox; }

void ReportPublish(GetPermissionActionType step) {
  if (AppEventReporting* events = PlayerDataManager::appEventReporting) events->SendAppEventGetPermissionPublish(step);
}

// An answer that grants what was asked: not the service's failure, nor a refusal or a cancel.
bool Grants(const SocialLoginResult& result) {
  // Text that cannot be parsed must end as a refusal, which is why the object test stands beside
  // the search for error fields.
  const Json answer = ParseJson(result.rawResult, /*allowExceptions=*/false);
  return result.error.empty() && answer.is_object() &&
         !(answer.contains("error_code") || answer.contains("error") || answer.contains("cancelled"));
}

}  // namespace

void FacebookManager::OnPause(bool paused) {
  if (!paused) Activate();
}

void FacebookManager::Activate() {
  if (Sdk().IsInitialized()) return Sdk().ActivateApp();
  // Activation has to wait for the set-up to finish, so it is passed on as the callback.
  Sdk().Init([] { Sdk().ActivateApp(); });
}

void FacebookManager::CallFBLogin(FacebookLoginFromWhere fbLoginWhere) {
  LogInfo("FaceBookManager / CallFBLogin()");
  Analytics().fbLoginWhere = fbLoginWhere;
  Analytics().permissionAccessedBy = GetPermissionAccessedBy::AcceptDialog;
  // permissionPublishActions is left alone here, so a grant that still stands is not asked for
  // again after this login.
  Analytics().permissionUserFriends = false;
  Sdk().LogInWithReadPermissions(Bind(*this, &FacebookManager::LoginCallback));
}

void FacebookManager::LoginCallback(const SocialLoginResult& result) {
  const Json answer = ParseJson(result.rawResult, /*allowExceptions=*/false);
  LogInfo("FaceBookManager / LoginCallback() / {}", ForTheLog(answer));
  // Comes before every return, or a failed login would leave the wait indicator on the screen.
  UIManager::Instance().HideLoading();
  if (!result.error.empty()) return LogWarning("login failed : {}", result.error);

  if (answer.contains("error_code") || answer.contains("error")) {
    PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonAlarm, "Error", "Facebook login failed",
                                             {.enableBackCloseButton = true});
  } else if (!answer.contains("cancelled")) {
    // The token decides, not the answer's text: OnInitComplete takes its value unconditionally and
    // would throw without one. A cancelled login skips this and leaves IsLogin as it was.
    IsLogin = Sdk().CurrentAccessToken().has_value();
    if (IsLogin) OnInitComplete();
  }
}

void FacebookManager::OnInitComplete() {
  LogInfo("FaceBookManager / OnInitComplete()");
  if (AppEventReporting* events = PlayerDataManager::appEventReporting) events->LoggedIn();
  const SocialAccessToken token = Sdk().CurrentAccessToken().value();
  fbAccessToken = token.tokenString;
  LogInfo("fbID = {}", token.userId);
  LogInfo("fb init");
  AndroidNativeUtils::CheckFBPushOpen();
  // Comes last, when the token is already stored, so refusing to publish does not undo the login.
  AskToPublish();
}

void FacebookManager::AskToPublish() {
  if (Analytics().permissionPublishActions) return;
  ReportPublish(GetPermissionActionType::Impression);
  Sdk().LogInWithPublishPermissions(Bind(*this, &FacebookManager::PublishCallback));
}

void FacebookManager::PublishCallback(const SocialLoginResult& result) {
  // The player may have logged out while the question was open. Without the IsLogin test a late
  // grant would set the flag that CallFBLogout has just cleared.
  Analytics().permissionPublishActions = IsLogin && Grants(result);
  ReportPublish(Analytics().permissionPublishActions ? GetPermissionActionType::Response_Confirm
                                                     : GetPermissionActionType::Response_Later);
}

void FacebookManager::CallFBLogout() {
  LogInfo("FaceBookManager / CallFBLogout()");
  Sdk().LogOut();
  IsLogin = false;
  fbAccessToken.clear();
  // With the flag cleared, the next login asks for the publish permission again.
  Analytics().permissionPublishActions = Analytics().permissionUserFriends = false;
}

}  // namespace plosk
