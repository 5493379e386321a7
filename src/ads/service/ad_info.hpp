#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/drawing/texture.hpp"
#include "platform/ad_type.hpp"

namespace plosk {

PLOSK_ENUM(AdResourceType, None, Image, Video);
PLOSK_ENUM(AdErrorType, NetworkError, NetworkResultEmpty, NetworkResultException, NoAdData, NoAdResource,
           NotSupportResource, ResourceNotPrepared, TimeOutVideoPrepare);

inline constexpr std::array kPromotionPlacements{AdType::Banner, AdType::Interstitial, AdType::Reward};

// One house ad, as the server gave it.
struct AdInfo {
  int Id = 0;
  std::string DestinationName;
  std::string LandingType;
  std::string LadingDestination;
  std::string ImpressionPostbackUrl;
  AdType PlacementType = AdType::None;
  // Seconds until a full-screen ad can be skipped or a banner is refreshed; 0 or less for none.
  int SkippableTime = 0;
  bool StartAsMute = false;
  AdResourceType ResourceType = AdResourceType::None;
  std::string ResourceUrl;
};

struct ErrorInfo {
  AdErrorType ErrorType;
  std::string Message;
};
using AdErrorHandler = std::function<void(const ErrorInfo&)>;

struct AdErrorInfo : ErrorInfo {
  plosk::AdType AdType;
};

// The percentage of each placement's shows that goes to house ads.
using AdPlacementRatio = std::map<AdType, int>;

// An ad's cached file. The sprite is empty for a video, and for a picture that does not decode.
struct AdResource {
  Path file;
  Sprite sprite;
};

}  // namespace plosk
