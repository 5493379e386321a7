/*
 * Makes one episode row that starts as a bare sized node, gains its heading when first shown and
 * holds level balls only while it is unfolded. OnPressButton is the one way in for both the
 * player's click and the lobby's own opening of the current episode, and it chooses between Fold
 * and Unfold by tweenState. That state moves from Close through Opening to Open and back through
 * Closing, with the end of the size tween making the last step each way. BallPlace sets where
 * balls, trail and light go, and DepthToShow uses it to tell the lobby how far to scroll.
 */
#include "screens/lobby/ui_episode_item_list.hpp"

#include "pieces/piece_colors.hpp"
#include "playerdata/player_data_manager.hpp"
#include "screens/lobby/ui_level_ball_button_event.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr Vec2 kClosedSize{UIEpisodeItemList::kWidth, 108}, kOpenSize{UIEpisodeItemList::kWidth, 732};
constexpr float kFoldTime = .5f, kTurnTime = .4f;
constexpr int kColumns = 4;
constexpr Vec2 kPitch{98, 118};

// From the top of the row. The trail winds: every other line runs backwards. The lines lean alike, so that a ball
// and the one below it, where the trail turns, stand a whole pitch apart and its star has room.
Vec2 BallPlace(int index) {
  // Ball 3 ends the first line at (147, -188.5). Ball 4 begins the second, whose columns are
  // mirrored, at (147, -306.5), exactly 118 below it.
  const int line = index / kColumns;
  const float step = float(index % kColumns) - (kColumns - 1) / 2.f;
  const float column = line % 2 == 0 ? step : -step;
  return {column * kPitch.x, -178 - kPitch.y * float(line) - column * 7};
}

Node& BuildTray(Node& row) {
  AddImage(row, "lobby/tray", {.name = "Tray", .at = {0, -20}}).node.Stretch({6, 20});
  // The balls keep their places while the row's height changes, so those below its edge must be
  // cut off.
  row.clipsChildren = true;
  return row.AddChild("Balls").SetAnchor(Anchor::kTop);
}

// One pill lies centred between the two balls, as long as the distance between them and turned
// along it.
void AddTrail(Node& parent, Vec2 from, Vec2 to, bool walked) {
  AddImage(parent, "ui/pill",
           {.name = "Trail",
            .at = (from + to) / 2.f,
            .size = {glm::distance(from, to), 16},
            .color = Color::Rgb(walked ? 0xff9cc6 : 0xe6cfae)})
      .node.SetRotation(AngleOf(to - from));
}

}  // namespace

UIEpisodeItemList::UIEpisodeItemList(int episodeNo) : EpisodeNo(episodeNo) {
  // Sized before anything is built, so that a layout can give an unseen row its place. The pivot
  // at the top makes it unfold downwards.
  node.SetSize(kClosedSize).SetPivot(Anchor::kTop);
}

void UIEpisodeItemList::Show() {
  // The tray's parent doubles as the mark that the row has been built.
  if (PosLevelBallParent) return;
  PosLevelBallParent = &BuildTray(node);
  BuildHeading();
}

// Episode 3 begins at level 41, so it is locked for a player at level 40 and open at 41.
bool UIEpisodeItemList::IsLocked() const { return PlayerDataManager::Instance().CurrentLevelNo < FirstLevel(); }

void UIEpisodeItemList::BuildHeading() {
  // The heading is built once and keeps the look chosen here, while OnPressButton asks about the
  // lock again on each press.
  const bool locked = IsLocked();
  const Color rim = Color::Rgb(locked ? 0x5c566b : 0x522093);
  Node& heading = AddImage(node, locked ? "ui/button_grey" : "ui/button_purple",
                           {.name = "Heading", .at = {0, -kClosedSize.y / 2}, .size = kClosedSize})
                      .node;
  heading.SetAnchor(Anchor::kTop).Add<Button>().OnClick(*this, [this] { OnPressButton(false); }).reacts = !locked;

  Node& medal = AddImage(heading, "ui/button_cream", {.at = {-160, 3}, .size = {76, 76}}).node;
  // The chips take the piece colours in turn and begin again after kPieceColorCount episodes.
  AddImage(medal, kPieceColors[(EpisodeNo - 1) % kPieceColorCount].Sprite("pieces/chip"),
           {.at = {0, 2}, .size = {56, 56}});
  if (locked) medal.tint = Color::Rgb(0xc4bfd0);
  theme::Label(heading, {.name = "TextEpisodeNo",
                         .text = Localized("LOBBY_EPISODE_PREFIX") + std::to_string(EpisodeNo),
                         .at = {10, 20},
                         .box = {250, 60},
                         .look = theme::Outlined(38, rim)});
  theme::Label(heading,
               {.name = "TextLevelRange",
                .text = fmt::format("{}~{} {}", FirstLevel(), EpisodeNo * kLevelCount, Localized("LOBBY_LEVELS")),
                .at = {10, -21},
                .box = {250, 36},
                .look = theme::Outlined(23, rim)});
  ImageEpisodeState =
      AddImage(heading, locked ? "ui/icon_lock" : "ui/icon_play", {.at = {168, 4}, .size = {44, 44}}).node;
}

void UIEpisodeItemList::BuildLevelBalls() {
  const int current = PlayerDataManager::Instance().CurrentLevelNo;
  // Twenty balls need nineteen pieces of trail. A piece counts as walked once the ball at its far
  // end is reached: in episode 1 at level 5, the four pieces up to ball 5 are pink.
  for (int i = 1; i < kLevelCount; ++i)
    AddTrail(*PosLevelBallParent, BallPlace(i - 1), BallPlace(i), FirstLevel() + i <= current);
  // The current level's light lies on the trail beneath every ball, so that it lights none of its neighbours.
  if (const int at = current - FirstLevel(); at >= 0 && at < kLevelCount)
    theme::Rays(*PosLevelBallParent, BallPlace(at), 190, theme::kGold);
  for (int i = 0; i < kLevelCount; ++i) {
    const int level = FirstLevel() + i;
    PosLevelBallParent->AddChild(std::to_string(level), BallPlace(i)).Add<UILevelBallButtonEvent>(level);
  }
}

float UIEpisodeItemList::DepthToShow(int level) const {
  // Adds 80 below the ball's centre, but asks for no more than the open row has. The first ball
  // needs 247.5, while the last would need 740.5 and gets 732. A level past the episode counts as
  // its last ball.
  return std::min(80 - BallPlace(std::min(level - FirstLevel(), kLevelCount - 1)).y, kOpenSize.y);
}

void UIEpisodeItemList::OnPressButton(bool noTween) {
  using enum EpisodeItemTweenState;
  // The lobby may open a row that has not yet come near the view, and both refusing and unfolding
  // need the nodes that Show builds.
  Show();
  if (IsLocked()) return theme::Refuse(*ImageEpisodeState, refusal);
  // A press halfway is dropped. Taken while the row opens, it would unfold again and lay a second
  // set of balls over the first.
  if (tweenState == Opening || tweenState == Closing) return;
  SoundSFX::Play(SFXIndex::ButtonClick);
  tweenState == Open ? Fold() : Unfold(noTween);
}

void UIEpisodeItemList::Unfold(bool noTween) {
  // Built afresh at each opening, so the balls and the trail show the player's progress as it is
  // now.
  BuildLevelBalls();
  tweenState = EpisodeItemTweenState::Opening;
  ImageEpisodeState->RotateTo(-90, kTurnTime);
  const Tween growth =
      node.SizeTo(kOpenSize, kFoldTime).OnComplete([this] { tweenState = EpisodeItemTweenState::Open; });
  // Opening is set further up, so that the completion that sets Open has the last word even when
  // the growth is finished at once.
  if (noTween) growth.Finish();
}

void UIEpisodeItemList::Fold() {
  tweenState = EpisodeItemTweenState::Closing;
  ImageEpisodeState->RotateTo(0, kTurnTime);
  node.SizeTo(kClosedSize, kFoldTime).OnComplete([this] {
    // The balls go only when the row has shut, so they stay in sight while it closes. The heading
    // and the tray are kept.
    PosLevelBallParent->DestroyChildren();
    tweenState = EpisodeItemTweenState::Close;
  });
}

}  // namespace plosk
