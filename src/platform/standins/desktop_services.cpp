/*
 * Carries out Android calls and page openings with the desktop's own means, and logs those it
 * accepts. An unknown method or a bad address leaves before the log entry is written.
 */
#include "platform/standins/desktop_services.hpp"

#include "engine/engine.hpp"
#include "engine/services/desktop.hpp"
#include "engine/services/http.hpp"
#include "platform/standins/device_ui.hpp"
#include "platform/standins/event_log.hpp"

namespace plosk {

void DesktopServices::CallStatic(std::string_view className, std::string_view method, const std::string& argument) {
  if (method == "showToast") {
    device_ui::Toast(argument);
  } else if (method == "SetTextToClipboard") {
    desktop::CopyToClipboard(argument);
  } else if (method != "ResumeEvent") {
    throw std::logic_error(fmt::format("{} has no method {}", className, method));
  }
  EventLog::Record("android", method, {{"argument", argument}});
}

void DesktopServices::OpenUrl(const std::string& address) {
  if (!IsWebAddress(address)) return LogError("Not a web address: {}", address);
  EventLog::Record("browser", "open", {{"url", address}});
  // If the engine does not reach the desktop, the browser is left alone and that is no error; the
  // log entry above is then the only trace.
  if (Engine::Current().ReachesDesktop() && !desktop::OpenInBrowser(address)) LogError("Cannot open {}", address);
}

}  // namespace plosk
