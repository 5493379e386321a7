/*
 * Decides which names may stand for picture files in the data folder, and keeps a list of stored
 * names for each source, oldest first. Store writes the file before it touches the list, so a
 * failed write leaves the list as it was.
 */
#include "crosspromo/maker/local_image_files.hpp"

#include "crosspromo/bare_file_name.hpp"
#include "engine/core/log.hpp"
#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"
#include "engine/engine.hpp"
#include "engine/services/preferences.hpp"

namespace plosk::LocalImageFiles {
namespace {

constexpr std::string_view kKey = "LocalImageFiles";
constexpr size_t kMaxNames = 10;
// By VGXPMSource.
constexpr std::array kListNames{"listIcon", "listBanner", "listPopup"};

// The result has an array under each of the three names, whatever was stored, so Store can index
// and append without checks.
Json ReadLists() {
  const std::string text = Prefs().GetString(kKey);
  const Json stored = ParseJson(text, /*allowExceptions=*/false);
  // The pictures stay where they are, though the names of those before are forgotten.
  if (!text.empty() && !stored.is_object())
    LogWarning("[LY XPM] the stored {} cannot be read; a new list begins", kKey);
  Json lists;
  for (const char* name : {"listIcon", "listPopup", "listBanner"})
    lists[name] = stored.contains(name) && stored[name].is_array() ? stored[name] : Json::array();
  return lists;
}

}  // namespace

std::optional<Path> PathOf(const std::string& name) {
  // Only the check ignores case: "Icon.PNG" passes and keeps its spelling in the path, while
  // "a/b.png" is refused for its slash.
  const std::string lower = ToLower(name);
  const bool isPicture = lower.ends_with(".png") || lower.ends_with(".jpg") || lower.ends_with(".jpeg");
  if (!isPicture || !IsBareFileName(name)) return std::nullopt;
  return Engine::Current().DataFolder() / name;
}

void Store(VGXPMSource source, const std::string& name, std::string_view bytes) {
  const auto file = PathOf(name);
  if (!file || !WriteFile(*file, bytes)) return;
  Json lists = ReadLists();
  Json& list = lists[kListNames.at(static_cast<size_t>(source))];
  if (list.size() >= kMaxNames) {
    const auto oldest = list[0].is_string() ? PathOf(list[0].get<std::string>()) : std::nullopt;
    // If the oldest entry has the name just written, its file must stay; only the entry moves,
    // from the front to the back.
    if (oldest && oldest != file) RemovePath(*oldest);
    list.erase(0);
  }
  list.push_back(name);
  Prefs().SetString(kKey, lists.dump());
  Prefs().Save();
  LogInfo("[LY XPM] completed download file : {}", name);
  LogInfo("[LY XPM] localImageFilesJson : {}", lists.dump());
}

}  // namespace plosk::LocalImageFiles
