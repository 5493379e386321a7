#pragma once

#include "shell/popups/popup.hpp"

namespace plosk {

class Text;

// A title, a message and a button or two. An empty text leaves the template's own.
class PopupCommon : public Popup {
 public:
  void SetText(const std::string& title, const std::string& message, const std::string& button);
  // Only the custom popup has two buttons to label.
  virtual void SetText(const std::string&, const std::string&, const std::string&, const std::string&) {}

  Ref<Text> TextTitle;
  Ref<Text> TextMessage;
  Ref<Text> TextButton;
};

class PopupCommonCustom : public PopupCommon {
 public:
  void SetText(const std::string& title, const std::string& message, const std::string& buttonYes,
               const std::string& buttonNo) override;

  Ref<Text> TextButtonYes;
  Ref<Text> TextButtonNo;
};

// The four message popups and the connection-lost one.
void AddCommonPopupTemplates(Templates& templates);

}  // namespace plosk
