#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace plosk {

// The columns of every text table.
inline constexpr std::array<std::string_view, 20> kLanguageColumns{"en", "kr", "jp", "fr", "it", "de", "es",
                                                                   "ru", "id", "pt", "ar", "cn", "tw", "th",
                                                                   "fi", "nl", "tr", "vi", "uk", "pl"};

// The column for a language tag such as "de-AT"; "en" for a language that has none, and for Chinese of no known script.
std::string_view ColumnOfLanguage(std::string_view tag);

using TextTable = std::map<std::string, std::string, std::less<>>;

// Adds one column of a packed table, such as "Table/LangAgeGate", to `texts`, replacing the keys that are there.
void LoadTextTable(std::string_view resourcePath, std::string_view column, TextTable& texts);

}  // namespace plosk
