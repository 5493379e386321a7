#pragma once

#include "shell/mono_singleton.hpp"
#include "shell/texts/lang_data.hpp"

namespace plosk {

class Text;

// The game's fixed texts in the device's language. Fonts need no choosing: the text shaper picks them by language.
class LocalizingStringManager : public MonoSingleton<LocalizingStringManager> {
 public:
  // A key that no table holds is a fault, and gives the empty text.
  std::string GetLangValue(std::string_view key) const;
  void SetLangValue(Text& text, std::string_view key) const;

  void OnCreated() override;

 private:
  TextTable dicStringByKey;
};

// The text of a key, with "{0}", "{1}" and so on filled in.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
  std::string text = LocalizingStringManager::Instance().GetLangValue(key);
  if constexpr (sizeof...(Args) > 0) return fmt::format(fmt::runtime(text), args...);
  return text;
}

}  // namespace plosk
