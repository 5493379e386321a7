/*
 * Both entry points build a configuration and pass it to StartSession, which adds the device's
 * identifier as user_id before the service starts.
 */
#include "ads/attribution/adjust_manager.hpp"

#include "platform/device_info.hpp"
#include "platform/platform.hpp"

namespace plosk {

namespace {

void StartSession(AttributionConfig config) {
  // The assignment replaces the whole list, so session parameters set by a caller would be lost
  // here.
  config.sessionParameters = {{"user_id", Platform::Get<IDeviceInfo>().UniqueIdentifier()}};
  Platform::Get<IAttribution>().StartSession(config);
}

}  // namespace

void AdjustManager::InitAdJust_Dev(const std::string& appToken, const AttributionSecret& secret) {
  StartSession({.appToken = appToken, .secret = secret, .isSandbox = true, .logsVerbosely = true});
}

void AdjustManager::InitAdJust_Release(const std::string& appToken, const AttributionSecret& secret) {
  StartSession({.appToken = appToken, .secret = secret});
}

}  // namespace plosk
