/*
 * Fills one map as the singleton is created, from two tables in the column of the system language,
 * and answers key lookups from it.
 */
#include "shell/texts/localizing_string_manager.hpp"

#include "engine/text/text.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {

void LocalizingStringManager::OnCreated() {
  const std::string_view column = ColumnOfLanguage(GlobalSetting::GetSystemLanguage());
  // This edition's table comes second, so that it can reword the family's.
  LoadTextTable("Table/LocalizingPloskCommonTextData", column, dicStringByKey);
  LoadTextTable("Table/LocalizingTextData", column, dicStringByKey);
}

// Only an absent key is logged. A key whose row lacks this column was stored with an empty text,
// and returns that silently.
std::string LocalizingStringManager::GetLangValue(std::string_view key) const {
  if (const auto entry = dicStringByKey.find(key); entry != dicStringByKey.end()) return entry->second;
  LogFault("key is null : {}", key);
  return {};
}

void LocalizingStringManager::SetLangValue(Text& text, std::string_view key) const { text.Set(GetLangValue(key)); }

}  // namespace plosk
