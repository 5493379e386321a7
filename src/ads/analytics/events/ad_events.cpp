/*
 * Builds and sends the events for rewarded ads, interstitials and cross promotion. The three ad
 * events start from one shared base that holds the access point and the common parameters, and
 * each sender adds what is particular to it. Reward names come from a constant table with a
 * fallback row, so an unlisted reward type still produces an event.
 */
#include "ads/analytics/events/catalogue.hpp"
#include "engine/services/preferences.hpp"

namespace plosk {

namespace {

AppEvent AdEvent(std::string name, AdAccessedBy accessedBy) {
  return {.name = std::move(name),
          .own = {{"ACCESSED_BY", AppEventManager::GetLogTypeString(NameOf(accessedBy))}},
          .common = {DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY, PLAYER_DAYS_SINCE_INSTALL, TIME_STAMP_DAY,
                     TIME_STAMP_TIME_IN_A_DAY, PLAYER_LEVEL_HIGHEST_PLAYABLE, PLAYER_HOURS_SINCE_LAST_SESSION_END,
                     PLAYER_DAYS_SINCE_LAST_SESSION_END, WHERE, PLATFORM}};
}

struct RewardLabels {
  AdRewardType reward;
  const char* type;
  // "{}" stands for the count.
  const char* specific;
};

// A reward type without a row here is reported under the fallback labels of LabelsOf. Texts
// without "{}" are sent as they stand, whatever the count.
constexpr RewardLabels kRewardLabels[] = {
    {AdRewardType::Life, "Life", "Life +{}"},
    {AdRewardType::MessageLife, "Life", "Life +{}"},
    {AdRewardType::BonusLevelKey, "BounsKey", "BounsKey +{}"},
    {AdRewardType::Coin, "Coin", "Coin +{}"},
    {AdRewardType::ViralTime, "Time", "Time -10:00 "},
    {AdRewardType::OneCoin, "OneCoinRetry", "OneCoinRetry"},
    {AdRewardType::Help, "None", "None"},
    {AdRewardType::Star, "Star, Cookie", "Star +1, Cookie +10"},
    {AdRewardType::SpecificTime, "Time", "Time +5:00:00"},
};

RewardLabels LabelsOf(AdRewardType reward) {
  // Linear search by the reward member; the end pointer means no row matched. Package, for
  // example, has no row and gets "Etc" with an empty specific text.
  const auto* row = std::ranges::find(kRewardLabels, reward, &RewardLabels::reward);
  return row != std::end(kRewardLabels) ? *row : RewardLabels{reward, "Etc", ""};
}

}  // namespace

void AppEventManager::SendAppEventAdCompleteSimple(AdAccessedBy adAccessedBy, int adCnt) {
  AppEvent event = AdEvent("REWARD_AD_WATCHING_COMPLETED_SIMPLE", adAccessedBy);
  // This variant receives no balance from its caller, so it asks for the common parameter, whereas
  // SendAppEventAdCompleted writes the same key from its beforeCoin argument.
  event.common.push_back(PLAYER_COIN_BALANCE_BEFORE_EVENT);
  // Zero means there is no count to report, and the key is then left out instead of being sent as
  // 0.
  if (adCnt != 0) event.own["AD_3MOVE_COUNT"] = adCnt;
  SendAppEvent(event);
}

// The specific text is formatted at run time because its pattern comes from the table: Life with a
// count of 3 gives "Life +3", while Star ignores the count. The balance must be the one from
// before the reward, so the caller passes it in.
void AppEventManager::SendAppEventAdCompleted(int beforeCoin, AdRewardType adRewardType, int rewardCount,
                                              AdAccessedBy adAccessedBy) {
  using enum AdRewardType;
  const RewardLabels labels = LabelsOf(adRewardType);
  AppEvent event = AdEvent("REWARD_AD_WATCHING_COMPLETED_M_7", adAccessedBy);
  if (adRewardType == Package || adRewardType == OneCoin || adRewardType == Help) event.own["SHOWN_TO_WHOM"] = "ETC";
  SendAppEvent(event.With({{"PLAYER_COIN_BALANCE_BEFORE_EVENT", beforeCoin},
                           {"DID_PLAYER_EVER_WATCH_AD", GetYesOrNo(Prefs().GetInt("DID_PLAYER_EVER_WATCH_AD") != 0)},
                           {"AD_REWARD_TYPE", labels.type},
                           {"AD_REWARD_TYPE_SPECIFIC", fmt::format(fmt::runtime(labels.specific), rewardCount)}}));
}

void AppEventManager::SendAppEventShowIntetstitialAD(AdAccessedBy adAccessedBy) {
  SendAppEvent(AdEvent("INTERSTITIAL_AD_WATCHING_M", adAccessedBy));
}

// Closing the popup counts 0 and clicking download counts 1, so the sum divided by the number of
// events is the conversion rate: 2 clicks in 10 events give 0.2.
void AppEventManager::SendAppEventVororuvCrossPromotionConversionRate(bool isClose, const std::string& accessBy,
                                                                      const std::string& gameName) {
  SendAppEvent({.name = "CROSS_PROMOTION_CONVERSION_RATE_M",
                .valueToSum = isClose ? 0 : 1,
                .own = {{"GAME_NAME", gameName},
                        {"ACCESSED_BY", accessBy},
                        {"CROSSPROMOTION_STEP_REACHED", isClose ? "1. Popup Opened" : "2.Clicked Download Button"}},
                .common = {PLAYER_COIN_BALANCE_BEFORE_EVENT, DID_PLAYER_EVER_PAY, SESSION_COUNT_PLAY,
                           PLAYER_DAYS_SINCE_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE,
                           PLAYER_HOURS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_SESSION_END, PLATFORM}});
}

}  // namespace plosk
