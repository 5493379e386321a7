#include "engine/services/desktop.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/engine.hpp"
#include "engine/services/http.hpp"

namespace plosk::desktop {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

std::string Language() {
  const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), SDL_free);
  if (!locale || !locale->language) return "en";
  return locale->country ? std::string(locale->language) + "-" + locale->country : locale->language;
}

Path UserDataFolder(const std::string& application) {
  const SdlMemory<char> folder(SDL_GetPrefPath("", application.c_str()), SDL_free);
  if (!folder) throw std::runtime_error(std::string("Cannot make the folder for saved games: ") + SDL_GetError());
  return folder.get();
}

void CopyToClipboard(const std::string& text) {
  if (Engine::Current().ReachesDesktop()) SDL_SetClipboardText(text.c_str());
}

void ShowAlert(const std::string& title, const std::string& message) {
  // Without it, SDL looks for a helper program to draw the box rather than asking the display itself.
  const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0)
    LogWarning("Cannot show the message \"{}\": {}", title, SDL_GetError());
  if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OpenInBrowser(const std::string& address) {
  return Engine::Current().ReachesDesktop() && IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace plosk::desktop
