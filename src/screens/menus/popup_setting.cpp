/*
 * Runs the options popup for both the lobby and a level. SetPopup records where it was opened,
 * which decides the buttons shown and what closing does to the banner. The sound switches are
 * filled from the player's data when the popup is enabled and written back at each change, while
 * the login buttons are matched to the login state on every update.
 */
#include "screens/menus/popup_setting.hpp"

#include "ads/ad_network_manager.hpp"
#include "engine/engine.hpp"
#include "gameloop/game_main.hpp"
#include "playerdata/facebook_manager.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/irv_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/android_native_utils.hpp"

namespace plosk {

void PopupSetting::SetPopup(OptionMenuType menuType) {
  type = menuType;
  deviceID->Set(PlayerDataManager::GetDeviceID());
  DebugBuildVersion->Set(fmt::format("Ver : {}-{}.{}", GlobalSetting::ConfigData.AppVersion,
                                     BuildNumber::GetJenkinsBuildVersion(), BuildNumber::GetGitLashHash()));
  // The home button belongs to the lobby and the quit button to a level, so no more than one of
  // them shows.
  buttonHome->SetActive(type == OptionMenuType::Lobby);
  buttonQuit->SetActive(type == OptionMenuType::Game);
}

void PopupSetting::OnPopupEnable() {
  Popup::OnPopupEnable();
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // The switches mean muted while the stored flags mean audible, so the value is turned round here
  // and again in the handlers.
  ToggleSoundBGMButton->SetOn(!player.IsOnSoundBGM);
  ToggleSoundEffectButton->SetOn(!player.IsOnSoundEffect);
}

// A login is answered while the popup is still open.
void PopupSetting::OnUpdate() {
  const bool isLogin = FacebookManager::Instance().IsLogin;
  buttonLogin->SetActive(!isLogin);
  buttonLogout->SetActive(isLogin);
}

void PopupSetting::OnEventClose() {
  Popup::OnEventClose();
  // Hidden only over a level, as the lobby keeps the banner it asked for on showing.
  if (type == OptionMenuType::Game) AdNetworkManager::Instance().HideBanner();
}

void PopupSetting::OnToggleSoundBGMButton(bool muted) {
  SoundSFX::Play(SFXIndex::ButtonClick);
  PlayerDataManager::Instance().IsOnSoundBGM = !muted;
  PlayerDataManager::Instance().SaveOptionSound();
}

void PopupSetting::OnToggleSoundEffectButton(bool muted) {
  // Effects are stopped before the click below is played, or the click would be cut off with them.
  if (muted) Audio().StopEffects();
  PlayerDataManager::Instance().IsOnSoundEffect = !muted;
  PlayerDataManager::Instance().SaveOptionSound();
  SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressButtonFacebook() {
  FacebookManager& social = FacebookManager::Instance();
  if (social.IsLogin) {
    social.CallFBLogout();
    // Logging out also closes the popup. Logging in leaves it open, so that the buttons can change
    // when the answer comes.
    OnEventClose();
  } else if (!IRVManager::Instance().IsOnline()) {
    PopupManager::Instance().Open(PopupType::PopupConnectionLost, {.enableBackCloseButton = true});
  } else {
    // The loading sign goes up before the login is called for, so it is already there however soon
    // the call is answered.
    UIManager::Instance().ShowLoading();
    social.CallFBLogin(FacebookLoginFromWhere::Option_Popup);
  }
}

void PopupSetting::OnPressTitle() {
  SoundSFX::Play(SFXIndex::ButtonClick);
  Engine::Current().RequestQuit();
}

void PopupSetting::OnPressGameQuit() {
  // Asking whether to quit clicks of itself, and two clicks at once would sound as one loud one.
  if (GameMain::main && !GameMain::main->isFirstBoardSetting) return GameMain::main->OnPressButtonExit();
  // Reached when there is no game, or while its first board is still being set: the press then
  // clicks and does nothing more.
  SoundSFX::Play(SFXIndex::ButtonClick);
}

void PopupSetting::OnPressCopyToClipboard() {
  AndroidNativeUtils::SetTextToClipboard(fmt::format("DeviceID : {}", PlayerDataManager::GetDeviceID()));
  AndroidNativeUtils::ShowToast("Copied to clipboard.");
}

}  // namespace plosk
