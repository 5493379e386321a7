#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/app_event_parameters.hpp"

namespace plosk {

struct SocialLoginResult {
  // Set when the service could not be asked at all.
  std::string error;
  // Its answer, as JSON. A successful one holds the access token.
  std::string rawResult;
};

struct SocialAccessToken {
  std::string tokenString;
  std::string userId;
};

// The social network's login and analytics. Answers come on a later frame.
class ISocialNetwork {
 public:
  virtual ~ISocialNetwork() = default;

  virtual void Init(std::function<void()> onComplete) = 0;
  virtual bool IsInitialized() const = 0;
  // Reports that the player has opened the game or come back to it.
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const AppEventParameters& parameters) = 0;

  virtual void LogInWithReadPermissions(std::function<void(const SocialLoginResult&)> onResult) = 0;
  // Asks a logged-in player whether the game may post for them. The answer reads like a login's.
  virtual void LogInWithPublishPermissions(std::function<void(const SocialLoginResult&)> onResult) = 0;
  virtual void LogOut() = 0;
  // None while nobody is logged in.
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;
};

}  // namespace plosk
