#pragma once

#include "engine/text/text.hpp"
#include "shell/texts/localizing_string_manager.hpp"

namespace plosk {

// Puts the text of a key into the Text on its node. It does so as it is made, so that an opener can still replace it.
class LocalizingText : public Component {
 public:
  explicit LocalizingText(std::string key) : StringKey(std::move(key)) { Refresh(); }

  void Refresh() {
    Text* text = node.Get<Text>();
    if (const std::string value = Localized(StringKey); text && !value.empty()) text->Set(value);
  }

  std::string StringKey;
};

}  // namespace plosk
