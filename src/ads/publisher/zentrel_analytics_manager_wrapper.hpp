#pragma once

#include "ads/publisher/zentrel_analytics_manager.hpp"
#include "playerdata/words/booster_type.hpp"

namespace plosk {

// Builds and starts the publisher's analytics client, which reports the install and each launch by itself. The senders
// are the rest of the publisher's vocabulary, which this game does not report so far.
class ZentrelAnalyticsManagerWrapper : public MonoSingleton<ZentrelAnalyticsManagerWrapper> {
 public:
  struct Product {
    double localizedPrice = 0;
    std::string currency;
    std::string storeId;
    std::string catalogueId;
  };

  ZentrelAnalyticsManagerWrapper();
  void OnCreated() override;

  void LogPurchaseEvent(const Product& product) { LogProduct("purchase", product); }
  void LogPurchaseInitiatedEvent(const Product& product) { LogProduct("purchase_initiated", product); }

  // Draws the id that ties the events of one play together.
  void LogLevelStart(int level, bool booster1Used, bool booster2Used, bool booster3Used, bool wasCleared);
  void LogLevelClear(int level, int stars, int leftMoves, bool wasSkippedFinale);
  void LogOutOfMoves(float progress, int level) { LogProgress("out_of_moves", progress, level); }
  void LogLevelFailed(float progress, int level) { LogProgress("level_fail", progress, level); }
  void LogLevelQuit(float progress, int level) { LogProgress("level_quit", progress, level); }
  void LogInGameBoosterUsed(int level, float progress, int leftMoves, BoosterType itemType);

  void LogHardCurrencySpent(const std::string& purpose, const std::string& itemId, int quantity);
  void LogHardCurrencyEarned(const std::string& sourceCategory, const std::string& sourceId, int quantity);
  void LogDailySpin(bool spinByCoin, bool spinByAd);

  void LogInterstitialAdsImpression(const std::string& sourceCategory);
  // A negative level is left out.
  void LogRewardAdsImpression(const std::string& purpose, int level);
  void LogRewardAdsCanceled(const std::string& purpose) { Log("reward_ads_canceled", {{"purpose", purpose}}); }
  void LogRewardAdsFinished(const std::string& purpose) { Log("reward_ads_finished", {{"purpose", purpose}}); }
  void LogCrossPromoImpression(const std::string& from, const std::string& destination);
  void LogCrossPromoLanded(const std::string& source, const std::string& destination);

 private:
  void Log(const std::string& name, std::vector<EventParam> params) { client.LogEvent(name, std::move(params)); }
  void LogProduct(const std::string& name, const Product& product);
  void LogProgress(const std::string& name, float progress, int level);

  ResourcesAssetManager assets{RoutineHost::Instance()};
  ZentrelAnalyticsManager client;
  std::string sessionId;
};

}  // namespace plosk
