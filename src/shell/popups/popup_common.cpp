/*
 * Puts caller-supplied texts on a popup's labels, skipping labels that are absent and texts that
 * are empty.
 */
#include "shell/popups/popup_common.hpp"

#include "engine/text/text.hpp"

namespace plosk {
namespace {

void Replace(Text* label, const std::string& text) {
  if (label && !text.empty()) label->Set(text);
}

}  // namespace

void PopupCommon::SetText(const std::string& title, const std::string& message, const std::string& button) {
  Replace(TextTitle, title);
  Replace(TextMessage, message);
  Replace(TextButton, button);
}

void PopupCommonCustom::SetText(const std::string& title, const std::string& message, const std::string& buttonYes,
                                const std::string& buttonNo) {
  // The empty text leaves TextButton alone; BuildQuestion gives it the same label as
  // TextButtonYes, which is set next.
  PopupCommon::SetText(title, message, "");
  Replace(TextButtonYes, buttonYes);
  Replace(TextButtonNo, buttonNo);
}

}  // namespace plosk
