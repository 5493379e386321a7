#include "screens/menus/popup_app_quit.hpp"

#include "engine/engine.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

PopupAppQuit::PopupAppQuit() {
  constexpr Vec2 kButtonSize{216, 92};
  Node& card = theme::Card(*this, {.title = "APP_QUIT_QUESTION", .size = {540, 380}});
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
  // TODO(crosspromo): with EnableAndroidAppQuitCrossPromotionPopup and the large banner fetched, open
  // PopupAppQuitCrossPromotion instead.
  Engine::Current().RequestQuit();
}

}  // namespace plosk
