#pragma once

#include <chrono>
#include <string>

#include "engine/core/files.hpp"

// The little that the game asks of the desktop it runs on.
namespace plosk::desktop {

// A tag such as "de-DE"; "en" when the system does not say.
std::string Language();
// The user's own folder for an application's data. Throws when it cannot be made.
Path UserDataFolder(const std::string& application);
// This and OpenInBrowser do nothing in an engine that does not reach the desktop, such as a test's or the driver's.
void CopyToClipboard(const std::string& text);
// A message in the system's own box, which needs no window of the game's. It returns once the player has read it, or
// once the time is up with the box still open.
void ShowAlert(const std::string& title, const std::string& message, std::chrono::seconds limit);
// Opens an http(s) address in the browser; anything else is refused.
bool OpenInBrowser(const std::string& address);

}  // namespace plosk::desktop
