/*
 * Fills the card above the board and moves the panel's parts in and out. Reset prepares a level by
 * giving the gauges their ranges and making a cell for each goal, and UpdateCollect and GoalPlace
 * then find the cells by kind. A score goes to all three gauges, and each one that fills for the
 * first time raises GameMain::StarPoint. OnUpdate watches the moves and, when they run low, has
 * one booster shake until the shortage is over.
 */
#include "gameloop/panel/in_game_ui_orientation_portrait.hpp"

#include "board/spawn_strings.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/panel/in_game_ui_collect_block.hpp"
#include "pieces/boosters/level_booster.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr int kFewMoves = 5;
constexpr Color kYellow = Color::Rgb(0xffff24), kOrange = Color::Rgb(0xffa400), kRed = Color::Rgb(0xff0000);
constexpr Color kDarkPlum = Color::Rgb(0x5c0f36);
constexpr float kSlideTime = .6f;
constexpr float kHalfHeaderHeight = 76, kHalfButtonRowHeight = 56;

// Far enough to leave any window.
float OffScreen() { return Screen().VisibleSize().x / 2 + 400; }

void SlideIn(Node& part, Vec2 from, float delay, Ease ease) {
  // Home is wherever the part stands now, so a second call during the slide would settle it in the
  // wrong place. ShowUITween therefore runs once only.
  const Vec2 home = part.LocalPosition();
  part.SetLocalPosition(home + from).LocalMoveTo(home, kSlideTime).Ease(ease).Delay(delay);
}

// The first of these that the player owns wins. The hammer is the fallback, whether or not there
// is one.
BoosterType BoosterToSuggest() {
  for (const BoosterType type : {BoosterType::CandyPack, BoosterType::HBomb, BoosterType::VBomb}) {
    if (PlayerDataManager::Instance().GetBoosterCount(type) > 0) return type;
  }
  return BoosterType::Hammer;
}

bool IsRunningOutOfMoves() {
  const GameMain& game = *GameMain::main;
  // From 1 to 5 moves. At 0 there is no move left to help with, although the counter still has its
  // warning colours.
  return game.isPlaying && game.MoveCount() >= 1 && game.MoveCount() <= kFewMoves;
}

}  // namespace

void InGameUIOrientationPortrait::Reset(const MapData& level) {
  TextLevel->Set(Localized("LEVEL_SHORT", level.gid));
  ObjBonusLevelRewardBox->SetActive(level.gid == PlayerDataManager::Instance().CurrentLevelNo &&
                                    PlayerDataManager::Instance().HasBonusBox(level.gid));
  for (size_t i = 0; i < starGauges.size(); ++i) {
    // Each gauge starts where the last one ends. With points of 1000, 3000 and 6000, a score of
    // 2000 fills the first and puts the second half way.
    starGauges[i]->SetRange(i == 0 ? 0 : float(level.scorePoint[i - 1]), float(level.scorePoint[i]));
    starGauges[i]->SetValue(0);
    FullStarEffects[i]->SetActive(false);
  }

  ObjCollectParent->DestroyChildren();
  std::vector<ShownGoal> goals = GoalsOf(level);
  // Removed before the goals are counted, so that only visible cells decide how tight the row is.
  std::erase_if(goals, [](const ShownGoal& goal) { return goal.count <= 0; });
  for (const ShownGoal& goal : goals)
    dicCollectObjs[goal.kind] =
        ObjCollectParent->AddChild(std::string(NameOf(goal.kind))).Add<InGameUICollectBlock>(goal, goals.size() > 2);
  // Two wide cells take 2 x 138 = 276 and four crowded ones 4 x 70 = 280 of the row's 280. Five
  // would take 350, which .8 brings back to 280.
  ObjCollectParent->SetScale(goals.size() > 4 ? .8f : 1).Require<Layout>().Arrange();
}

void InGameUIOrientationPortrait::SetMoveCount(int moves) {
  const bool warns = moves <= kFewMoves && !GameMain::main->isBonusTime;
  TextMoveCount->Set(moves);
  TextMoveCount->look.color = warns ? kOrange : kYellow;
  TextMoveCount->look.bottomColor = warns ? kRed : kOrange;
  TextMoveCount->look.outlineColor = warns ? kWhite : kDarkPlum;
  if (warns) Thump(TextMoveCount->node);
}

void InGameUIOrientationPortrait::UpdateStarPoint(int score) {
  for (int i = 0; i < std::ssize(starGauges); ++i) {
    starGauges[i]->SetValue(float(score));
    // An active star has already been awarded, so it neither pops nor counts again. A score that
    // leaps over two limits awards both in this one pass, and StarPoint ends at the higher.
    if (FullStarEffects[i]->IsActive() || float(score) < starGauges[i]->Max()) continue;
    GameMain::main->StarPoint = i + 1;
    FullStarEffects[i]->SetActive(true).SetScale(2.4f).ScaleTo(1, .45f).Ease(Ease::OutBack);
  }
}

void InGameUIOrientationPortrait::UpdateCollect(CollectBlockType type, int count) {
  const auto cell = dicCollectObjs.find(type);
  if (cell == dicCollectObjs.end()) return;
  cell->second->UpdateTargetCount(count);
  Node& icon = cell->second->ImageTarget.node;
  Thump(icon, .4f);
  // The count changes at every call, but the burst comes at most once in .1 seconds, however many
  // pieces are collected together.
  if (!std::exchange(enableCreateCollectEffect, false)) return;
  After(.1f, [this] { enableCreateCollectEffect = true; });
  SpawnStringEffect::SpawnFor(.9f, SpawnStringEffectType::BringDownUIEffectDecrease, icon.Position());
}

Node& InGameUIOrientationPortrait::GoalPlace(CollectBlockType type) const {
  const auto cell = dicCollectObjs.find(type);
  return cell != dicCollectObjs.end() ? cell->second->ImageTarget.node : *ObjCollectParent;
}

Rect InGameUIOrientationPortrait::BoardBand() const {
  const float reach = Screen().VisibleSize().x;
  // The heights are taken from the two rows' own nodes. The 76 is half of the move counter's 152,
  // the tallest part of the header.
  return {{-reach, buttonRow->Position().y + kHalfButtonRowHeight},
          {reach, infoCard->Parent()->Position().y - kHalfHeaderHeight}};
}

Vec2 InGameUIOrientationPortrait::GetBoardPosition() const { return glm::round(BoardBand().Centre()); }

void InGameUIOrientationPortrait::ShowUITween() {
  if (std::exchange(isShowUITween, true)) return;
  SlideIn(*infoCard, {OffScreen(), 0}, .8f, Ease::OutQuart);
  SlideIn(*throwingTarget, {0, 510}, .9f, Ease::OutBack);
  SlideIn(*boosterRoot, {OffScreen(), 0}, .8f, Ease::OutBack);
  // Taking off its own x makes the gear start at exactly OffScreen(), the same place that
  // HideUITween sends it to.
  SlideIn(*optionButton, {OffScreen() - optionButton->LocalPosition().x, 0}, 2.7f, Ease::OutQuart);
  node.SetScale(1.3f).ScaleTo(1, .8f).Delay(.1f);
}

void InGameUIOrientationPortrait::HideUITween() {
  for (Node* part : {boosterRoot.Get(), optionButton.Get()}) {
    // The gear waits 2.7 seconds before it slides in. Without this, a slide still pending would
    // bring it back.
    part->KillTweens();
    part->LocalMoveXTo(OffScreen(), .4f);
  }
}

void InGameUIOrientationPortrait::OnUpdate() {
  // Nothing happens until the moves first run low. From then on this runs every frame, so that the
  // shaking stops as soon as moves are gained or play ends.
  if (!playedShakeBooster && !IsRunningOutOfMoves()) return;
  UIManager& ui = UIManager::Instance();
  if (!IsRunningOutOfMoves()) ui.shakeSelectedBooster = false;
  // Set for good, so a second shortage in the same panel does not start the shaking again.
  if (std::exchange(playedShakeBooster, true)) return;
  ui.shakeSelectedBooster = true;
  Start(ShakeBooster(
      boosterUI[PlayerDataManager::GetBoosterUiIndexesFromBoosterType(BoosterToSuggest())]->itemImage.node));
}

Routine InGameUIOrientationPortrait::ShakeBooster(Ref<Node> icon) {
  // The flag is read between shakes only, so the routine may outlast it by up to 2.6 seconds.
  while (UIManager::Instance().shakeSelectedBooster) {
    icon->Shake(10, .6f);
    co_await Seconds(1.8f + CosmeticRandom().Range(0.f, .8f));
  }
}

}  // namespace plosk
