#pragma once

#include "ads/service/ad_info.hpp"
#include "engine/core/json.hpp"
#include "engine/scene/signal.hpp"
#include "engine/services/http.hpp"

namespace plosk {

// Speaks to the cross-promotion server. Each exchange calls one of its two handlers, unless this is gone by then.
class CrossPromotionNetworks : public Object {
 public:
  using Ads = std::map<AdType, AdInfo>;

  CrossPromotionNetworks(std::string url, std::string key, std::string userId)
      : url(std::move(url)), key(std::move(key)), userId(std::move(userId)) {}

  void SendSessionProtocol(std::function<void(const AdPlacementRatio&)> onSuccess, AdErrorHandler onError);
  // The answer is keyed by each ad's own placement, and may be empty.
  void SendRequestProtocol(AdType placement, std::function<void(const Ads&)> onSuccess, AdErrorHandler onError);
  void SendDownloadProtocol(const std::string& address, const Path& file, Action onSuccess, AdErrorHandler onError);

  // Read the bodies of the session and request answers. They throw a std::exception for a body that is no such answer.
  static AdPlacementRatio ReadSessionAnswer(const std::string& body);
  static Ads ReadRequestAnswer(const std::string& body);

  // Analytics: never retried, and their answers are only logged.
  void LogAdLoaded(int adId) { SendAnalytics("loaded", adId); }
  void LogAdImpression(const AdInfo& ad);
  void LogAdSkip(int adId) { SendAnalytics("skip", adId); }
  void LogAdFinish(int adId) { SendAnalytics("finish", adId); }
  void LogAdClick(int adId, const Json& parameters) { SendAnalytics("click", adId, parameters); }

  const std::string url;
  const std::string key;

 private:
  HttpFields CommonFields();
  template <class Result>
  void Get(std::string tag, const std::string& path, const HttpFields& fields, Result (*read)(const std::string&),
           std::function<void(const Result&)> onSuccess, AdErrorHandler onError);
  void SendAnalytics(const std::string& logType, int adId, const Json& parameters = {});

  const std::string userId;
  // As they were at the first request.
  HttpFields deviceFields;
};

}  // namespace plosk
