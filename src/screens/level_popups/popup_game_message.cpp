/*
 * Slides a strip with the level's goals in from below, holds it and slides it out again. ShowTween
 * and HideTween carry the movement, and isShowing joins them: it is true only while the strip
 * rests, and whoever clears it first, the timer or a tap, starts the way out.
 * PopupGameMessageStart fills the strip and may add a button that gives moves for an ad. That
 * reward is left in the static GetMoveCountByAD for the level to collect.
 */
#include "screens/level_popups/popup_game_message.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "gameloop/panel/goal_icons.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float kSlideInTime = 2, kSlideOutTime = 1.4f;
constexpr int kFirstLevelWithAdMoves = 300;

// Offered after at least one failure in a row, to a player who doesn't pay, on the current level
// and not on a replay. Level 300 is the first that qualifies.
bool DeservesAdMoves() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  return player.lastLevelStreakFailCount > 0 && !player.IsPayUser() && MapData::main->gid == player.CurrentLevelNo &&
         player.CurrentLevelNo >= kFirstLevelWithAdMoves;
}

void AddScorePlate(Node& goals) {
  Node& plate = theme::Panel(goals, {0, 0}, {320, 116});
  plate.name = "ScorePlate";
  AddImage(plate, "ui/star", {.at = {-100, 3}, .size = {76, 76}});
  theme::Label(plate, {.key = "GAME_SCORE", .at = {42, 3}, .box = {200, 70}, .look = theme::Plain(52, theme::kBerry)});
}

}  // namespace

// ShowTween spends the same two times before the strip rests, so the two must be changed together.
float PopupGameMessage::TimeToArrive() { return SceneControlManager::kFadeOutTime + kSlideInTime; }

void PopupGameMessage::OnPopupStart() {
  Popup::OnPopupStart();
  Time().targetFrameRate = GlobalSetting::FPS;
  // Far enough down to hide the whole strip: a visible height of 1280 gives -940. HideTween
  // returns to the same place.
  fromY = -Screen().VisibleSize().y / 2 - 300;
  ObjectMainView->SetLocalY(fromY);
  Start(ShowTween());
}

Routine PopupGameMessage::ShowTween() {
  co_await Seconds(SceneControlManager::kFadeOutTime);
  SoundSFX::Play(SFXIndex::SlidePopupShow);
  co_await ObjectMainView->LocalMoveYTo(0, kSlideInTime).Ease(Ease::OutCubic);
  // Not set earlier, so a tap during the slide in does nothing.
  isShowing = true;
  // Read only after the slide, so the two seconds that PopupGameMessageStart adds after the base
  // OnPopupStart still count.
  co_await Seconds(tweenValueShowingTime);
  PopupGameMessage::OnEventClose();
}

void PopupGameMessage::OnEventClose() {
  // The exchange lets one caller through. After a tap, the timer's later call finds false and does
  // not start a second slide.
  if (std::exchange(isShowing, false)) Start(HideTween());
}

Routine PopupGameMessage::HideTween() {
  SoundSFX::PlayCapDelay(*this, kSlideOutTime / 4, SFXIndex::SlidePopupHide);
  co_await ObjectMainView->LocalMoveYTo(fromY, kSlideOutTime).Ease(Ease::InCubic);
  // If the game scene has been left in the meantime, the callback is dropped, or it would begin a
  // level that is no longer there.
  if (SceneControlManager::Instance().CurrentSceneType != SceneType::Game) eventClose = {};
  Popup::OnEventClose();
  Time().targetFrameRate = GlobalSetting::LOW_FPS;
}

void PopupGameMessageStart::OnPopupStart() {
  PopupGameMessage::OnPopupStart();
  // Drops a reward left over from an earlier start that was never collected.
  GetMoveCountByAD = false;
  ShowGoals();
  if (!DeservesAdMoves()) return;
  tweenValueShowingTime += 2;
  // The resting height has to be read before SetLocalY overwrites it. At -22 the button, 88 high,
  // lies wholly behind the strip, and it moves out once the strip has arrived.
  const float y = ObjAddMoveCountByAD->LocalPosition().y;
  ObjAddMoveCountByAD->SetActive(true).SetLocalY(-22).LocalMoveYTo(y, .5f).Ease(Ease::InOutBack).Delay(TimeToArrive());
}

void PopupGameMessageStart::ShowGoals() {
  for (const ShownGoal& goal : GoalsOf(*MapData::main)) {
    Node& plate =
        AddImage(*TargetList, "ui/button_cream", {.name = std::string(NameOf(goal.kind)), .size = {116, 116}}).node;
    AddImage(plate, goal.icon, {.at = {0, 3}, .size = {88, 88}});
  }
  // A level without collect goals is played for its score alone, and an empty row would say nothing.
  if (TargetList->Children().empty()) AddScorePlate(*TargetList);
}

void PopupGameMessageStart::OnPressButtonAddMoveCountByAD() {
  AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, &PopupGameMessageStart::OnAdResult));
}

void PopupGameMessageStart::OnAdResult(bool watched) {
  if (!watched) return;
  GetMoveCountByAD = true;
  ObjAddMoveCountByAD->SetActive(false);
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::PreMoveBooster);
  // Does nothing if the strip is already on its way out.
  OnEventClose();
}

void BuildGameMessageStartView(Node& root) {
  auto& popup = root.Add<PopupGameMessageStart>();
  popup.ShowOpenCloseTweenEffect = false;
  Node& anywhere = root.AddChild("Close").SetSize(theme::kEverywhere);
  // OnEventClose is virtual, so a tap reaches PopupGameMessage's version with its isShowing check.
  anywhere.Add<Button>().OnClick(popup, &Popup::OnEventClose).reacts = false;

  Node& view = *(popup.ObjectMainView = root.AddChild("Message"));
  // It slides out from behind the strip.
  auto& ad = theme::Button(view, {.name = "AddMovesByAd",
                                  .text = "+3",
                                  .icon = "ui/icon_video",
                                  .at = {0, -180},
                                  .size = {220, 88},
                                  .flavour = theme::Flavour::Blue});
  popup.ObjAddMoveCountByAD =
      ad.OnClick(popup, &PopupGameMessageStart::OnPressButtonAddMoveCountByAD).node.SetActive(false);

  AddImage(view, "ui/white", {.size = {theme::kEverywhere.x, 256}, .color = theme::kNight.WithAlpha(.25f)});
  AddImage(view, "lobby/strip", {.size = {theme::kEverywhere.x, 240}});
  theme::Twinkles(view, {0, 0}, {620, 190});
  theme::Label(view,
               {.name = "Goal", .key = "GAME_GOAL", .at = {0, 68}, .box = {560, 80}, .look = theme::Outlined(48)});
  popup.TargetList = view.AddChild("Goals", {0, -32});
  popup.TargetList->Add<Layout>(LayoutOptions{.spacing = {10, 0}});
}

}  // namespace plosk
