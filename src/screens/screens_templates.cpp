/*
 * Fills the template table that turns a name into a freshly built view. Some names map to a free
 * function that builds the view, others to BuildWith, which just adds the component to the root
 * and leaves the rest to its constructor. The names are lookup keys, so changing one here means
 * changing whoever asks for it.
 */
#include "screens/screens_templates.hpp"

#include "gameloop/panel/in_game_ui_orientation_portrait.hpp"
#include "screens/level_popups/level_popups.hpp"
#include "screens/level_popups/popup_game_clear_new.hpp"
#include "screens/level_popups/popup_game_message.hpp"
#include "screens/level_popups/popup_game_over.hpp"
#include "screens/level_popups/popup_game_start.hpp"
#include "screens/lobby/scene_lobby.hpp"
#include "screens/menus/popup_app_quit.hpp"
#include "screens/menus/popup_game_quit.hpp"
#include "screens/menus/popup_lite_tutorial.hpp"
#include "screens/menus/popup_setting.hpp"
#include "screens/menus/ui_option_button.hpp"
#include "screens/rewards/popup_bonus_level_clear_reward.hpp"
#include "screens/rewards/popup_daily_spin_reward.hpp"
#include "screens/widgets/banner.hpp"

namespace plosk {
namespace {

// For a component that builds its own view.
template <class T>
void BuildWith(Node& root) {
  root.Add<T>();
}

}  // namespace

void AddScreenTemplates(Templates& templates) {
  RegisterLevelPopups();
  templates.Add("Lobby", BuildLobbyScene);
  // The in-game panel gets its option button through this hook, which has to be set before the
  // panel calls it.
  InGameUIOrientationPortrait::giveOptionButton = [](Node& gear) { gear.Add<UIOptionButton>(OptionMenuType::Game); };
  templates.Add("PopupGameStart", BuildGameStartView);
  templates.Add("PopupGameMessageStart", BuildGameMessageStartView);
  templates.Add("PopupGameClearNew", BuildGameClearView);
  templates.Add("PopupGameOver", BuildGameOverView);
  // Both game-over names share one builder, so a change to that view shows in both.
  templates.Add("PopupGameOverCollectInfo", BuildGameOverView);
  templates.Add("PopupSetting", BuildWith<PopupSetting>);
  templates.Add("PopupGameQuit", BuildWith<PopupGameQuit>);
  templates.Add("PopupAppQuit", BuildWith<PopupAppQuit>);
  templates.Add("PopupLiteTutorial", BuildWith<PopupLiteTutorial>);
  templates.Add("PopupBonusLevelClearReward", BuildWith<PopupBonusLevelClearReward>);
  templates.Add("PopupEventDailySpinReward", BuildWith<PopupDailySpinReward>);
  // BannerManager finds this by the name of the BannerType enumerator, so the two spellings must
  // stay equal.
  templates.Add("BannerUpdate", BuildWith<BannerUpdateNotification>);
}

}  // namespace plosk
