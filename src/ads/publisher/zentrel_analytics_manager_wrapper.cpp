/*
 * Turns game happenings into named events with parameter lists and passes them to one analytics
 * client. Creation starts the config load, and the client's Initialize follows as its callback.
 * Until a usable config is in, the client logs an error and drops what the senders pass.
 * LogLevelStart draws the session id that the later events of a level repeat, so it must come
 * before them.
 */
#include "ads/publisher/zentrel_analytics_manager_wrapper.hpp"

#include <random>

#include "engine/engine.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {

namespace {

// Not from the game's seeded source, which would give two devices the same id.
std::string NewSessionId() {
  constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device entropy;
  // Both bounds are inclusive, hence the size less one: 62 characters give the indices 0 to 61.
  std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
  std::string id(30, ' ');
  for (char& letter : id) letter = kAlphabet[pick(entropy)];
  return id;
}

std::string ItemIdOf(BoosterType type) {
  constexpr std::array kIds{"hammer", "candy_pack", "shuffle", "h_bomb", "v_bomb"};
  // The enum's value is the index, so the table must follow the order of BoosterType up to VBomb.
  // Later types get an empty id.
  return type <= BoosterType::VBomb ? kIds[ToInt(type)] : "";
}

}  // namespace

// The client takes a reference to assets, which exists by then because it is declared before the
// client.
ZentrelAnalyticsManagerWrapper::ZentrelAnalyticsManagerWrapper()
    : client(assets, ZentrelAnalyticsLocalBackUp(Engine::Current().DataFolder()), RoutineHost::Instance(),
             {PlayerDataManager::GetDeviceID(), Platform::Get<IDeviceInfo>().UniqueIdentifier()}) {}

void ZentrelAnalyticsManagerWrapper::OnCreated() {
  // Passing Initialize as the callback puts the session start after the config check can succeed.
  client.LoadConfig("ZentrelAnalyticsConfig", Bind(client, &ZentrelAnalyticsManager::Initialize));
}

void ZentrelAnalyticsManagerWrapper::LogProduct(const std::string& name, const Product& product) {
  Log(name, {{"price", product.localizedPrice},
             {"currency", product.currency},
             {"sku", product.storeId},
             {"internal_sku", product.catalogueId}});
}

void ZentrelAnalyticsManagerWrapper::LogLevelStart(int level, bool booster1Used, bool booster2Used, bool booster3Used,
                                                   bool wasCleared) {
  // Replaces the id of the previous play. Before the first level start it is empty, and events
  // would carry an empty session_id.
  sessionId = NewSessionId();
  // The flags take EventParam's int constructor, so they go out as the numbers 1 and 0.
  Log("level_start", {{"level", level},
                      {"was_cleared", wasCleared},
                      {"booster_1_usage", booster1Used},
                      {"booster_2_usage", booster2Used},
                      {"booster_3_usage", booster3Used},
                      {"session_id", sessionId}});
}

void ZentrelAnalyticsManagerWrapper::LogLevelClear(int level, int stars, int leftMoves, bool wasSkippedFinale) {
  Log("level_clear", {{"level", level},
                      {"session_id", sessionId},
                      {"stars", stars},
                      {"left_moves", leftMoves},
                      {"is_finale_skipped", wasSkippedFinale}});
}

void ZentrelAnalyticsManagerWrapper::LogProgress(const std::string& name, float progress, int level) {
  // The float widens to double, and EventParam's rounding removes the noise this brings: 0.1f goes
  // out as 0.1, not as 0.100000001.
  Log(name, {{"level", level}, {"progress", progress}, {"session_id", sessionId}});
}

void ZentrelAnalyticsManagerWrapper::LogInGameBoosterUsed(int level, float progress, int leftMoves,
                                                          BoosterType itemType) {
  Log("ingame_booster_used", {{"level", level},
                              {"progress", progress},
                              {"session_id", sessionId},
                              {"left_moves", leftMoves},
                              {"item_id", ItemIdOf(itemType)}});
}

void ZentrelAnalyticsManagerWrapper::LogHardCurrencySpent(const std::string& purpose, const std::string& itemId,
                                                          int quantity) {
  // Carries neither level nor session id, so its parameters do not tie it to a play.
  Log("hard_currency_spent", {{"purpose", purpose}, {"item_id", itemId}, {"quantity", quantity}});
}

void ZentrelAnalyticsManagerWrapper::LogHardCurrencyEarned(const std::string& sourceCategory,
                                                           const std::string& sourceId, int quantity) {
  Log("hard_currency_earned", {{"source_category", sourceCategory}, {"source_id", sourceId}, {"quantity", quantity}});
}

void ZentrelAnalyticsManagerWrapper::LogDailySpin(bool spinByCoin, bool spinByAd) {
  // An ad takes precedence: with both flags set the source is "reward_ads", and with neither it is
  // "normal".
  Log("daily_spin", {{"source", spinByAd ? "reward_ads" : spinByCoin ? "purchased" : "normal"}});
}

void ZentrelAnalyticsManagerWrapper::LogInterstitialAdsImpression(const std::string& sourceCategory) {
  Log("interstitial_ads_impression", {{"source_category", sourceCategory}});
}

void ZentrelAnalyticsManagerWrapper::LogRewardAdsImpression(const std::string& purpose, int level) {
  std::vector<EventParam> params{{"purpose", purpose}};
  // Level 0 is still reported; a caller without a level passes a negative number such as -1.
  if (level >= 0) params.emplace_back("level", level);
  Log("reward_ads_impression", std::move(params));
}

void ZentrelAnalyticsManagerWrapper::LogCrossPromoImpression(const std::string& from, const std::string& destination) {
  Log("cross_promo_impression", {{"from", from}, {"destination", destination}});
}

void ZentrelAnalyticsManagerWrapper::LogCrossPromoLanded(const std::string& source, const std::string& destination) {
  // The origin goes under "source" here, whereas LogCrossPromoImpression sends it under "from".
  Log("cross_promo_landed", {{"source", source}, {"destination", destination}});
}

}  // namespace plosk
