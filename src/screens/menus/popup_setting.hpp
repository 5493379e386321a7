#pragma once

#include "engine/ui.hpp"
#include "engine/ui/toggle.hpp"
#include "screens/menus/ui_option_button.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// The sound switches, the social login, help, and the way out of the level or of the game.
class PopupSetting : public Popup {
 public:
  PopupSetting();

  void SetPopup(OptionMenuType menuType);

  void OnPopupEnable() override;
  void OnEventClose() override;
  void OnUpdate() override;

 private:
  void BuildAbout(Node& card);

  void OnToggleSoundBGMButton(bool muted);
  void OnToggleSoundEffectButton(bool muted);
  void OnPressButtonFacebook();
  void OnPressTitle();
  void OnPressGameQuit();
  void OnPressCopyToClipboard();

  OptionMenuType type = OptionMenuType::Lobby;
  Ref<Node> buttonHome, buttonQuit, buttonLogin, buttonLogout;
  // On while the sound is off.
  Ref<Toggle> ToggleSoundBGMButton, ToggleSoundEffectButton;
  Ref<Text> deviceID, DebugBuildVersion;
};

}  // namespace plosk
