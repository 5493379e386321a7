/*
 * Builds the question asked before leaving the game and acts on a yes. The yes button leads either
 * to a cross-promotion popup or straight to the engine's request to quit.
 */
#include "screens/menus/popup_app_quit.hpp"

#include "crosspromo/maker/cm_main.hpp"
#include "engine/engine.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

PopupAppQuit::PopupAppQuit() {
  constexpr Vec2 kButtonSize{216, 92};
  // The question is long in most languages, and its ribbon takes all the room beside the close button.
  Node& card = theme::Card(*this, {.title = "APP_QUIT_QUESTION", .size = {600, 380}, .ribbonWidth = 464});
  theme::Pulse(AddImage(card, "rewards/broken_heart", {.at = {0, 48}}).node);
  theme::CardButton(*this, card,
                    {.name = "Negative",
                     .label = "COMMON_NO",
                     .at = {-118, -100},
                     .size = kButtonSize,
                     .flavour = theme::Flavour::Blue});
  theme::CardButton(*this, card, {.name = "OK", .label = "COMMON_YES", .at = {118, -100}, .size = kButtonSize});
}

void PopupAppQuit::OnEventOK() {
  Popup::OnEventOK();
  // The server's switch and a large banner are both required. If either is missing the game quits
  // at once, so the player is not held up by a promotion with nothing to show.
  if (ServerDataTable::Instance().EnableAndroidAppQuitCrossPromotionPopup && CM_main::Instance().HasLargeBanner()) {
    PopupManager::Instance().Open(PopupType::PopupAppQuitCrossPromotion, {.enableBackCloseButton = true});
  } else {
    Engine::Current().RequestQuit();
  }
}

}  // namespace plosk
