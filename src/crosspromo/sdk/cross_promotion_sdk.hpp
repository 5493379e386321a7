#pragma once

#include "ads/service/cross_promotion_callbacks.hpp"
#include "engine/core/color.hpp"

// The publisher's house ads. Nothing works before Initialize; results come through CrossPromotionCallbacks::Shared.
namespace plosk::CrossPromotionSdk {

// A second call only repeats a session that has failed, with the first call's key, mode and user.
void Initialize(const std::string& adKey, bool debugMode, const std::string& userId = {});
bool IsInitialized();

void Load(AdType adType);
bool IsLoaded(AdType adType);
void Show(AdType adType);
bool IsShowing(AdType adType);
void Close(AdType adType);

void OpenDebugger(const std::string& devKey, const std::string& liveKey);
Color GetBannerBackgroundColor();
void SetBannerBackgroundColor(Color color);

}  // namespace plosk::CrossPromotionSdk
