/*
 * Draws a level's ball according to how the level compares with the player's current one, and
 * starts that level when pressed. The constructor settles the look, the star and the marks once. A
 * press reads the current level again, and ends either in the start popup being queued or in the
 * ball refusing.
 */
#include "screens/lobby/ui_level_ball_button_event.hpp"

#include "economy/events/lobby_controllers.hpp"
#include "economy/roulette/season_spin_event_data.hpp"
#include "playerdata/player_data_manager.hpp"
#include "screens/level_popups/popup_game_start.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

struct BallLook {
  const char* name;
  const char* sprite;
  Color rim;
  float diameter;
};

constexpr BallLook kCleared{"Cleared", "ui/button_blue", Color::Rgb(0x0b559e), 78};
constexpr BallLook kCurrent{"Current", "ui/button_pink", theme::kPlum, 90};
constexpr BallLook kDisabled{"Disabled", "ui/button_grey", Color::Rgb(0x6f6980), 72};

}  // namespace

UILevelBallButtonEvent::UILevelBallButtonEvent(int level) : level(level) {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const int current = player.CurrentLevelNo;
  // With the player at level 12, ball 11 is cleared, 12 is current and 13 is disabled. The look
  // also sets the label: a diameter of 90 gives a box of 74 and letters of 39.6.
  const BallLook& look = level < current ? kCleared : level == current ? kCurrent : kDisabled;
  node.SetSize({90, 96}).Add<Button>().OnClick(*this, &UILevelBallButtonEvent::OnPressLevelBallButton).reacts =
      level <= current;

  ball = AddImage(node, look.sprite, {.name = look.name, .size = Vec2(1, 1.06f) * look.diameter}).node;
  // Three digits are fitted to the ball, a little smaller than two: at their full size they would cover its rim.
  theme::Label(*ball, {.name = "TextLevel",
                       .text = std::to_string(level),
                       .at = {0, 3},
                       .box = Vec2(look.diameter - 16),
                       .look = theme::Outlined(look.diameter * .44f, look.rim)});
  if (level == current) theme::Pulse(*ball, .09f, .55f);
  if (level < current) AddImage(*ball, "ui/star", {.name = "Star", .at = {0, -38}, .size = {36, 36}});
  // The gift and the season's emblem below share one place. On a level that earns both, the emblem
  // is added after the gift.
  if (player.HasBonusBox(level))
    AddImage(node, "ui/gift", {.name = "RewardBox", .at = {28, 34}, .size = {52, 52}}).node.SetRotation(-12);
  // Only levels ending in 5 carry the emblem, and only until they are cleared: a player at level
  // 26 sees it on 35 but no longer on 25.
  if (const auto* season = SeasonSpinEventData::Current(); season && level >= current && level % 10 == 5)
    AddImage(node, season->Emblem(), {.name = "SeasonEvent", .at = {28, 34}, .size = {52, 52}});
}

void UILevelBallButtonEvent::OnPressLevelBallButton() {
  // The handler checks the level itself, since a ball that does not react is still given a click
  // handler.
  if (level > PlayerDataManager::Instance().CurrentLevelNo) return theme::Refuse(*ball, refusal);
  SoundSFX::Play(SFXIndex::ButtonClick);
  ControllerFirstLobby::Refresh();
  ControllerLobbyAlertPoup::Refresh();
  // A level that the tables cannot play says no as a locked one does; why is logged.
  if (!PopupGameStart::Queue(level)) theme::Refuse(*ball, refusal);
}

}  // namespace plosk
