#pragma once

#include <functional>

#include "engine/scene.hpp"

// What the mediation stand-in puts on screen.
namespace plosk::test_ads {

inline constexpr Vec2 kBannerSize{640, 90};

// Destroy the node to take them down.
Node& Banner();
Node& MediumRectangle(Vec2 at);

// Counts down, with game time standing still, until the player taps "CloseAd" or presses back.
void FullScreen(bool isRewarded, int seconds, std::function<void(bool wasWatched)> onClosed);

}  // namespace plosk::test_ads
