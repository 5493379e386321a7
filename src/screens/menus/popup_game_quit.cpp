/*
 * Asks whether to give up the level, on a card that slides in from below over a darkening veil.
 * The constructor builds the parts at rest, and OnPopupStart sets them moving. Giving up ends the
 * party streak before the popup's usual OK, while a retry is passed to GameMain.
 */
#include "screens/menus/popup_game_quit.hpp"

#include "board/board_manager.hpp"
#include "economy/events/party_time.hpp"
#include "engine/drawing/screen.hpp"
#include "gameloop/game_main.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float kSlideTime = 2;
// The buttons stand one above the other, as "Quit" and "Retry" are long words in many languages.
constexpr Vec2 kCardSize{560, 530};

}  // namespace

PopupGameQuit::PopupGameQuit() {
  constexpr Vec2 kButtonSize{360, 92};
  // The popup's own opening effect is switched off, because OnPopupStart moves the card itself.
  ShowOpenCloseTweenEffect = false;
  ImageBackBlocking = theme::Veil(node, theme::kNight).node.SetOpacity(0);
  Node& card = *(ObjectMainView = theme::Card(*this, {.title = "QUIT_TITLE", .size = kCardSize}));
  Node& well = theme::Well(card, {0, 91}, {484, 200});
  theme::Pulse(AddImage(well, "rewards/broken_heart", {.at = {-150, 0}}).node);
  theme::Label(well, {.key = "QUIT_MESSAGE", .at = {76, 0}, .box = {290, 170}, .look = theme::Paragraph()});
  theme::CardButton(*this, card,
                    {.name = "OK",
                     .label = "QUIT_BUTTON",
                     .icon = "ui/icon_home",
                     .at = {0, -79},
                     .size = kButtonSize,
                     .flavour = theme::Flavour::Pink});
  theme::CardButton(
      *this, card,
      {.name = "Retry", .label = "QUIT_RETRY", .icon = "ui/icon_retry", .at = {0, -183}, .size = kButtonSize})
      .OnClick(*this, &PopupGameQuit::OnPressButtonRetry);
}

void PopupGameQuit::OnPopupStart() {
  // Puts the gauge 10 units below the card's lower edge. There may be no gauge, hence the check on
  // the next line.
  auto* gauge = PartyTimeGauge::AddTo(*ObjectMainView, {0, -(kCardSize.y + PartyTimeGauge::kSize.y) / 2 - 10});
  if (gauge && PartyTime::Step() > 0) gauge->ShowWarning();
  // The veil waits one second and is dark after one and a half, before the two-second slide is
  // over.
  ImageBackBlocking->FadeTo(.7f, .5f).Delay(kSlideTime / 2);
  Popup::OnPopupStart();
  // On a screen 1280 high the card starts at -905, which puts its top edge at -640, just at the
  // bottom of the screen.
  ObjectMainView->SetLocalY(-(Screen().Size().y + kCardSize.y) / 2).LocalMoveYTo(0, kSlideTime).Ease(Ease::OutCubic);
}

void PopupGameQuit::OnEventOK() {
  PartyTime::EndStreak();
  Popup::OnEventOK();
}

void PopupGameQuit::OnPressButtonRetry() {
  BoardManager::main->RemoveTutorialOutlineEffect();
  SoundSFX::Play(SFXIndex::ButtonClick);
  GameMain::main->OnEventGameRetry();
}

}  // namespace plosk
