#include "app/save_notice.hpp"

#include "engine/services/preferences.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/texts/localizing_string_manager.hpp"

namespace plosk {

Routine SaveNotice::Watch() {
  co_await Until([] { return !Prefs().AreSavesKept(); });
  // Not in the middle of a fade, nor over another popup, which would cover it or be covered.
  co_await Until([] {
    const SceneControlManager& scenes = SceneControlManager::Instance();
    return scenes.CurrentSceneType > SceneType::FirstLoad && !scenes.IsLoadingScene &&
           !PopupManager::Instance().IsOpenPopupNow();
  });
  LogWarning("The player is told that progress cannot be saved");
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonAlarm, Localized("POPUP_SAVE_FAILED_TITLE"),
                                           Localized("POPUP_SAVE_FAILED_DESC"), {.enableBackCloseButton = true});
}

}  // namespace plosk
