#pragma once

#include <functional>
#include <string>

namespace plosk::AppTrackingTransparencyServerRequest {

// Asks the publisher whether this version may show a tracking prompt. Every failure answers false.
void Send(const std::string& id, const std::string& applicationVersion, std::function<void(bool enabled)> callback);

}  // namespace plosk::AppTrackingTransparencyServerRequest
