#pragma once

#include "engine/scene.hpp"
#include "platform/social_network.hpp"

namespace plosk {

// Logs a test player in through a sheet, and asks through another whether the game may post. The setting
// "social.login" is "accept", "refuse" (the service says no) or "error" (it cannot be reached); "social.delay" is the
// seconds that an answer takes.
class SocialStandIn : public Component, public ISocialNetwork {
 public:
  void Init(std::function<void()> onComplete) override;
  bool IsInitialized() const override { return initialized; }
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const AppEventParameters& parameters) override;
  void LogInWithReadPermissions(std::function<void(const SocialLoginResult&)> onResult) override;
  void LogInWithPublishPermissions(std::function<void(const SocialLoginResult&)> onResult) override;
  void LogOut() override;
  std::optional<SocialAccessToken> CurrentAccessToken() const override { return token; }

 private:
  Routine Later(Action answer);
  SocialLoginResult Decide(bool accepted);

  bool initialized = false;
  std::optional<SocialAccessToken> token;
};

}  // namespace plosk
