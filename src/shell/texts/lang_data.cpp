/*
 * Picks the text column for a device language tag and copies that column from a folder of JSON
 * tables into a key-to-text map.
 */
#include "shell/texts/lang_data.hpp"

#include <algorithm>
#include <set>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/strings.hpp"

namespace plosk {

std::string_view ColumnOfLanguage(std::string_view tag) {
  static const std::map<std::string, std::string_view> kChinese{
      {"cn", "cn"}, {"sg", "cn"}, {"hans", "cn"}, {"tw", "tw"}, {"hk", "tw"}, {"mo", "tw"}, {"hant", "tw"}};
  const auto parts = Split(ReplaceAll(ToLower(tag), "_", "-"), '-');
  const std::string& language = parts[0];
  if (language == "ko") return "kr";
  if (language == "ja") return "jp";
  // Only the part after "zh" decides: "zh_Hant_HK" becomes zh, hant, hk and gives "tw", while a
  // bare "zh" gives "en".
  if (language == "zh") return parts.size() > 1 && kChinese.contains(parts[1]) ? kChinese.at(parts[1]) : "en";
  const auto column = std::ranges::find(kLanguageColumns, language);
  return column == kLanguageColumns.end() ? "en" : *column;
}

void LoadTextTable(std::string_view resourcePath, std::string_view column, TextTable& texts) {
  const std::filesystem::directory_iterator folder(ContentFolder() / resourcePath);
  // The set sorts the paths, since a directory is listed in no fixed order; a key in two files
  // keeps the later path's text.
  for (const Path& file : std::set<Path>(begin(folder), end(folder))) {
    const auto rows = nlohmann::json::parse(ReadFile(file).value_or(""));
    for (const auto& [key, row] : rows.items()) texts[key] = row.value(std::string(column), "");
  }
}

}  // namespace plosk
