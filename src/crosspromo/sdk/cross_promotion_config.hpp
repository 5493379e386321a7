/*
 * Reads the cross-promotion SDK's addresses, key and time limits from the settings at each call,
 * and supplies the time step of its clock.
 */
#pragma once

#include "engine/engine.hpp"
#include "engine/scene/game_time.hpp"
#include "engine/services/settings.hpp"

namespace plosk::CrossPromotionConfig {

inline constexpr const char* SdkVersion = "1.2.0";

// The controller asks for the address once, when it is built, so debugMode cannot be switched
// later.
inline std::string Url(bool debugMode) {
  return Settings().String(debugMode ? "ZentrelCrossPromotionConfig.devUrl" : "ZentrelCrossPromotionConfig.liveUrl");
}
inline double NetworkTimeOut() { return Settings().Number("ZentrelCrossPromotionConfig.networkTimeOut"); }
inline double VideoLoadingTimeOut() { return Settings().Number("ZentrelCrossPromotionConfig.videoLoadingTimeOut"); }
inline std::string GetKey() { return Settings().String("ZentrelCrossPromotionKey.live"); }

// The SDK's clock ignores the game's time scale, and stands still without focus.
inline double DeltaTime() { return Engine::Current().HasFocus() ? Time().unscaledDelta : 0; }

}  // namespace plosk::CrossPromotionConfig
