/*
 * Starts the session figures and passes finished events to the social network's SDK. SendAppEvent
 * drops an event or fills in its shared values and logs it at once.
 */
#include "ads/analytics/app_event_manager.hpp"

#include "ads/analytics/app_event.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "platform/platform.hpp"
#include "platform/social_network.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/stored_count.hpp"
#include "playerdata/words/facebook_login_from_where.hpp"

namespace plosk {

AppEventManager::AppEventManager() : startTimeAfterLogin(static_cast<int>(Clock().UtcNow().UnixSeconds())) {
  const DateTime now = Clock().Now();
  // Replaces the whole shared box, so members not named here return to their defaults.
  m_TempBox = {.dateTimeSpendStart = now,
               .countFailStreak = StoredCount("CountFailStreak"),
               .IsFirstLevelFail = Prefs().GetInt("FirstLevelFail") == 1,
               .dateTimeGameStart = now,
               .PurchaseFunnelStepElapsedTime = now};
}

std::string AppEventManager::GetLogTypeString(std::string_view enumString) {
  if (enumString == "NULL") return "N/A";
  std::string label(enumString);
  // Underscores go first, since the later patterns need the spaces they leave: "A__y__B" becomes
  // "A  y  B", then "A - B".
  for (const auto& [from, to] : {std::pair{"_", " "}, {" x ", ":"}, {" y ", "-"}, {" z ", "+"}}) {
    label = ReplaceAll(std::move(label), from, to);
  }
  if (enumString == NameOf(FacebookLoginFromWhere::Auto_Popup__x__Cleared_Level_)) {
    // The name ends in an underscore, now a space, so at level 8 the label ends in "Cleared Level
    // 7".
    label += std::to_string(PlayerDataManager::Instance().CurrentLevelNo - 1);
  }
  return label;
}

void AppEventManager::CheckCheater() {
  constexpr int kImpossibleStock = 1000;
  isCheater = std::ranges::max(PlayerDataManager::Instance().BoosterCount) >= kImpossibleStock;
}

void AppEventManager::SendAppEvent(const AppEvent& event) const {
  auto* sdk = Platform::Find<ISocialNetwork>();
  if ((isMapTool && isMapTool()) || isCheater || !sdk || !sdk->IsInitialized()) return;
  // Copied because the event is const; shared keys written next override the sender's own of the
  // same name.
  AppEventParameters parameters = event.own;
  AppEventCommonParameters::SetCommonParamList(parameters, event.common, event.level, event.gid);
  AppEventCommonParameters::SetParam(parameters, ParamType::VERSION_MOBILE_CLIENT);
  sdk->LogAppEvent(event.name, event.valueToSum, parameters);
}

}  // namespace plosk
