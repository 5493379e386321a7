#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.hpp"

// The publisher SDK's small questions about the device.

namespace plosk {

namespace LanguageCode {
// "de", "AT" and "de-AT". The country is empty when the locale names none.
std::string GetLanguageCode();
std::string GetCountryCode();
std::string GetLanguageAndCountryCode();
}  // namespace LanguageCode

namespace AdId {
// Answers once, on a later frame.
void GetAdId(std::function<void(const std::string& id, bool isTrackingEnabled)> handler);
}  // namespace AdId

namespace CanvasUtils {
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
// The scale that fits a layout to a screen. `matchWidthOrHeight` goes from 0, the width, to 1, the height.
float GetScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight, ScreenMatchMode mode);
}  // namespace CanvasUtils

}  // namespace plosk
