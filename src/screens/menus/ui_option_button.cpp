/*
 * Turns a press into an opened settings popup, which learns through SetPopup which menu the button
 * belongs to.
 */
#include "screens/menus/ui_option_button.hpp"

#include "engine/ui/button.hpp"
#include "gameloop/game_main.hpp"
#include "screens/menus/popup_setting.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

UIOptionButton::UIOptionButton(OptionMenuType type) : optionMenuType(type) {
  node.Require<Button>().OnClick(*this, &UIOptionButton::OnPressMainButton);
}

void UIOptionButton::OnPressMainButton() {
  // GameMain::main may be null, so it is tested before CanIWait is called on it.
  if (GameMain::main && GameMain::main->CanIWait()) UIManager::Instance().CancelBooster();
  PopupManager::Instance()
      .Open<PopupSetting>(PopupType::PopupSetting, {.enableBackCloseButton = true})
      ->SetPopup(optionMenuType);
}

}  // namespace plosk
