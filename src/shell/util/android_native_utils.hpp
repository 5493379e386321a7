#pragma once

#include "platform/android_utilities.hpp"
#include "platform/platform.hpp"

// The game's calls into the maker's Android library.
namespace plosk::AndroidNativeUtils {

inline constexpr const char* kNativeUtilsClass = "com.vororuv.androidutils.AndroidNativeUtils";
inline constexpr const char* kUtilClass = "com.vororuv.androidutils.Util";

// Has the Android side look whether the app was opened from a push notification.
inline void CheckFBPushOpen() { Platform::Get<IAndroidUtilities>().CallStatic(kNativeUtilsClass, "ResumeEvent"); }

inline void ShowToast(const std::string& message) {
  Platform::Get<IAndroidUtilities>().CallStatic(kUtilClass, "showToast", message);
}

inline void SetTextToClipboard(const std::string& text) {
  Platform::Get<IAndroidUtilities>().CallStatic(kNativeUtilsClass, "SetTextToClipboard", text);
}

}  // namespace plosk::AndroidNativeUtils
