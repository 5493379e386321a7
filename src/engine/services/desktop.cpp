#include "engine/services/desktop.hpp"

#include <SDL.h>

#include <future>
#include <thread>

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

void ShowAlert(const std::string& title, const std::string& message, std::chrono::seconds limit) {
  // Without it, SDL looks for a helper program to draw the box rather than asking the display itself.
  const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // The box waits for a click that an unattended machine never gives, so it is shown on a thread of its own and left
  // behind once the time is up; it goes with the process. It logs nothing itself, as the log may be gone by then.
  std::packaged_task<std::string()> show([title, message] {
    const bool shown =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) == 0;
    return shown ? std::string() : std::string(SDL_GetError());
  });
  std::future<std::string> answer = show.get_future();
  std::thread(std::move(show)).detach();
  if (answer.wait_for(limit) != std::future_status::ready) {
    return LogWarning("The message \"{}\" was not answered within {} s", title, limit.count());
  }
  if (hasVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (const std::string error = answer.get(); !error.empty())
    LogWarning("Cannot show the message \"{}\": {}", title, error);
}

bool OpenInBrowser(const std::string& address) {
  return Engine::Current().ReachesDesktop() && IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace plosk::desktop
