#pragma once

#include <string>

#include "playerdata/words/facebook_login_from_where.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

struct SocialLoginResult;

// The optional social login. All it gives the game is a token for the game server, and only until the game is closed.
class FacebookManager : public MonoSingleton<FacebookManager> {
 public:
  void OnCreated() override { Activate(); }
  void OnPause(bool paused) override;

  // The caller shows the wait indicator; every answer hides it.
  void CallFBLogin(FacebookLoginFromWhere fbLoginWhere);
  void CallFBLogout();
  // Empty while logged out.
  static std::string AccessToken() { return Existing() ? Existing()->fbAccessToken : ""; }

  bool IsLogin = false;

 private:
  void Activate();
  void LoginCallback(const SocialLoginResult& result);
  void OnInitComplete();
  void AskToPublish();
  void PublishCallback(const SocialLoginResult& result);

  std::string fbAccessToken;
};

}  // namespace plosk
