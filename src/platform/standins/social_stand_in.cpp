#include "platform/standins/social_stand_in.hpp"

#include "engine/core/random.hpp"
#include "engine/services/settings.hpp"
#include "platform/standins/device_ui.hpp"
#include "platform/standins/event_log.hpp"

namespace plosk {
namespace {

constexpr std::string_view kService = "social";

}  // namespace

Routine SocialStandIn::Later(Action answer) {
  co_await UnscaledSeconds(Settings().Number("social.delay"));
  Invoke(answer);
}

void SocialStandIn::Init(std::function<void()> onComplete) {
  Start(Later([this, onComplete] {
    initialized = true;
    Invoke(onComplete);
  }));
}

void SocialStandIn::ActivateApp() { EventLog::Record(kService, "activate"); }

void SocialStandIn::LogInWithReadPermissions(std::function<void(const SocialLoginResult&)> onResult) {
  const auto answer = [this, onResult](bool accepted) {
    Start(Later([this, onResult, accepted] { Invoke(onResult, Decide(accepted)); }));
  };
  device_ui::Sheet({.name = "LoginSheet",
                    .title = "Test login",
                    .message = "Continue to Quendle Plosk as Test Player? No real account is used.",
                    .accept = "Log in"},
                   Bind(*this, answer));
}

SocialLoginResult SocialStandIn::Decide(bool accepted) {
  const std::string outcome = accepted ? Settings().String("social.login") : "cancel";
  EventLog::Record(kService, "login", {{"outcome", outcome}});
  if (outcome == "cancel") return {.rawResult = R"({"cancelled":true})"};
  if (outcome == "refuse") return {.rawResult = R"({"error_code":403})"};
  if (outcome != "accept") return {.error = "The service cannot be reached"};
  token = {fmt::format("test-{:016x}", CosmeticRandom().Next()), "1000001"};
  return {.rawResult = Json{{"user_id", token->userId}, {"access_token", token->tokenString}}.dump()};
}

void SocialStandIn::LogOut() {
  token.reset();
  EventLog::Record(kService, "logout");
}

}  // namespace plosk
