/*
 * Imitates a social network's login, posting permission and event logging without contacting one.
 * Both requests open a sheet, and the player's choice goes through Later, which delays the
 * callback by "social.delay". Only a successful login sets the token, and only LogOut clears it;
 * the posting permission leaves it alone. App events go straight to the log.
 */
#include "platform/standins/social_stand_in.hpp"

#include "engine/core/random.hpp"
#include "engine/services/settings.hpp"
#include "platform/standins/device_ui.hpp"
#include "platform/standins/event_log.hpp"

namespace plosk {
namespace {

constexpr std::string_view kService = "social";

Json ToJson(const AppEventValue& value) {
  // By way of its shortest text, so that 0.99 does not show as 0.9900000095.
  if (const float* number = std::get_if<float>(&value)) return std::stod(fmt::to_string(*number));
  return std::visit([](const auto& plain) { return Json(plain); }, value);
}

}  // namespace

// Counts in unscaled time, so an answer still comes while the game is frozen. The action is held
// by value until then.
Routine SocialStandIn::Later(Action answer) {
  co_await UnscaledSeconds(Settings().Number("social.delay"));
  Invoke(answer);
}

void SocialStandIn::Init(std::function<void()> onComplete) {
  initialized = true;  // At once, so that the events of the first frame are not lost.
  Start(Later(std::move(onComplete)));
}

void SocialStandIn::ActivateApp() { EventLog::Record(kService, "activate"); }

void SocialStandIn::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                                const AppEventParameters& parameters) {
  // "value" is there even without a sum, as null, while "parameters" appears only when at least
  // one was given.
  Json details{{"value", valueToSum ? ToJson(*valueToSum) : Json()}};
  for (const auto& [key, value] : parameters) details["parameters"][key] = ToJson(value);
  EventLog::Record("analytics", name, details);
}

void SocialStandIn::LogInWithReadPermissions(std::function<void(const SocialLoginResult&)> onResult) {
  const auto answer = [this, onResult](bool accepted) {
    // Decide runs after the delay, so until then CurrentAccessToken keeps its former value. It
    // runs before onResult is called, which therefore finds the new token in place.
    Start(Later([this, onResult, accepted] { Invoke(onResult, Decide(accepted)); }));
  };
  device_ui::Sheet({.name = "LoginSheet",
                    .title = "Test login",
                    .message = "Continue to Quendle Plosk as Test Player? No real account is used.",
                    .accept = "Log in"},
                   Bind(*this, answer));
}

void SocialStandIn::LogInWithPublishPermissions(std::function<void(const SocialLoginResult&)> onResult) {
  const auto answer = [this, onResult](bool allowed) {
    // Unlike the login, this is logged and settled as soon as the sheet closes; only the callback
    // waits. "social.login" has no say here.
    EventLog::Record(kService, "publish", {{"outcome", allowed ? "allow" : "decline"}});
    const SocialLoginResult result{.rawResult = allowed ? R"({"granted_permissions":["publish_actions"]})"
                                                        : R"({"cancelled":true})"};
    Start(Later([onResult, result] { Invoke(onResult, result); }));
  };
  device_ui::Sheet({.name = "PublishSheet",
                    .title = "Test posting",
                    .message = "Allow Quendle Plosk to post for Test Player? Nothing is ever posted.",
                    .accept = "Allow",
                    .decline = "Not now"},
                   Bind(*this, answer));
}

// Turns the choice on the sheet into a result. Declining overrides the setting and counts as
// "cancel"; a failed login leaves an earlier token as it was.
SocialLoginResult SocialStandIn::Decide(bool accepted) {
  const std::string outcome = accepted ? Settings().String("social.login") : "cancel";
  EventLog::Record(kService, "login", {{"outcome", outcome}});
  if (outcome == "cancel") return {.rawResult = R"({"cancelled":true})"};
  if (outcome == "refuse") return {.rawResult = R"({"error_code":403})"};
  // Catches "error" and also any value not handled above, so a mistyped setting shows up as a
  // failed connection.
  if (outcome != "accept") return {.error = "The service cannot be reached"};
  // Padded to 16 hex digits: a draw of 255 gives "test-00000000000000ff".
  token = {fmt::format("test-{:016x}", CosmeticRandom().Next()), "1000001"};
  return {.rawResult = Json{{"user_id", token->userId}, {"access_token", token->tokenString}}.dump()};
}

void SocialStandIn::LogOut() {
  token.reset();
  EventLog::Record(kService, "logout");
}

}  // namespace plosk
