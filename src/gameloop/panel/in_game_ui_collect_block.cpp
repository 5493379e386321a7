/*
 * Shows one goal as an icon with a count, and puts a check in the count's place once the goal is
 * done. Counts are handed to UpdateTargetCount, but the road and, outside test play, the friends
 * take their state from the game itself. OnUpdate watches those two and refreshes the cell when
 * they change.
 */
#include "gameloop/panel/in_game_ui_collect_block.hpp"

#include "board/board_manager.hpp"
#include "gameloop/game_main.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

// The check takes its place from the count's node, so TextTargetCount must stay declared before
// ObjCheck.
InGameUICollectBlock::InGameUICollectBlock(const ShownGoal& goal, bool crowded)
    : collectType(goal.kind),
      ImageTarget(
          AddImage(node, goal.icon,
                   {.name = "Icon", .at = crowded ? Vec2(-4, 5) : Vec2(-34, 0), .size = Vec2(crowded ? 60 : 68)})),
      TextTargetCount(theme::Label(node, {.name = "Count",
                                          .at = crowded ? Vec2(12, -21) : Vec2(33, 0),
                                          .box = {crowded ? 54 : 64, 46},
                                          .look = crowded ? theme::Outlined(27, theme::kCocoa) : theme::Plain(38)})),
      ObjCheck(AddCheckMark(node, TextTargetCount.node.LocalPosition(), crowded ? 34 : 44).SetActive(false)) {
  node.SetSize({crowded ? 70 : 138, 72});
  UpdateTargetCount(goal.count);
}

void InGameUICollectBlock::UpdateTargetCount(int count) {
  const bool isRoad = collectType == CollectBlockType::TumbleValeConnect;
  if (CountsFriendsOnBoard()) count = BoardManager::main->remainRescueFriendInBoard;
  const bool done = isRoad ? GameMain::main->isConnectedOnlyTumbleVale : count <= 0;
  // Collecting more than was asked can take the count below zero: -2 is done and is kept as 0.
  shownCount = std::max(count, 0);
  TextTargetCount.Set(shownCount);
  // A road has no number to show, so its cell has the icon alone until the check appears.
  TextTargetCount.node.SetActive(!isRoad && !done);
  ObjCheck.SetActive(done);
  Thump(done ? ObjCheck : TextTargetCount.node);
}

// Nobody reports that the road has connected, or that its next board has brought more friends.
void InGameUICollectBlock::OnUpdate() {
  const GameMain& game = *GameMain::main;
  if (game.isGameResult) return;
  // The check itself remembers the last state seen, so a road that is no longer connected loses it
  // again.
  const bool roadChanged =
      collectType == CollectBlockType::TumbleValeConnect && ObjCheck.IsActive() != game.isConnectedOnlyTumbleVale;
  // Only a rise is looked for. With 0 shown and 3 friends on the new board, the check gives way to
  // a 3.
  const bool moreFriends = CountsFriendsOnBoard() && BoardManager::main->remainRescueFriendInBoard > shownCount;
  // The 0 is not used for the friends and does not decide whether the road is done.
  if (roadChanged || moreFriends) UpdateTargetCount(0);
}

bool InGameUICollectBlock::CountsFriendsOnBoard() const {
  return collectType == CollectBlockType::RescueFriend && !GameMain::IsTestPlay();
}

Node& AddCheckMark(Node& parent, Vec2 at, float diameter) {
  Node& disc = AddImage(parent, "ui/button_green", {.name = "Check", .at = at, .size = Vec2(1, 1.05f) * diameter}).node;
  AddImage(disc, "ui/icon_check", {.at = {0, diameter * .04f}, .size = Vec2(diameter * .68f)});
  return disc;
}

void Thump(Node& node, float secondsBack) {
  // Quick updates would otherwise pile up their tweens. The swell ends at a scale of 1 whatever
  // the scale was before, so it suits only nodes that rest at 1.
  node.KillTweens();
  Sequence(node).Append(node.ScaleTo(2, .2f)).Append(node.ScaleTo(1, secondsBack));
}

}  // namespace plosk
