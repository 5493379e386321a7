/*
 * Answers questions about language, advertising id and layout scale. Language and country are cut
 * out of one hyphenated locale string.
 */
#include "ads/sdk/device_utils.hpp"

#include "engine/core/strings.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {

std::string LanguageCode::GetLanguageAndCountryCode() { return GlobalSetting::GetSystemLanguage(); }

std::string LanguageCode::GetLanguageCode() { return Split(GetLanguageAndCountryCode(), '-').front(); }

std::string LanguageCode::GetCountryCode() {
  const std::vector<std::string> parts = Split(GetLanguageAndCountryCode(), '-');
  // Takes a two-character last part only: "zh-Hant-TW" gives "TW", while "zh-Hant" and "de" give
  // nothing.
  return parts.size() > 1 && parts.back().size() == 2 ? parts.back() : "";
}

void AdId::GetAdId(std::function<void(const std::string&, bool)> handler) {
  Platform::Get<IDeviceInfo>().RequestAdvertisingId(std::move(handler));
}

float CanvasUtils::GetScaleFactor(Vec2 screen, Vec2 reference, float matchWidthOrHeight, ScreenMatchMode mode) {
  const Vec2 ratio = screen / reference;
  // The smaller ratio keeps the whole reference on screen; the larger one, for Shrink, fills the
  // screen.
  if (mode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (mode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
  // A weighted geometric mean: ratios of 2 and 0.5 at weight 0.5 cancel out to 1.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace plosk
