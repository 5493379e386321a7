/*
 * Keeps two tallies per goal and flies the collected items to the panel. PrevThrowCollectItem
 * lowers the first as an item sets out, and DecreaseCollect lowers the second when it arrives;
 * IsGameSuccess reads either one. ThrowCollectItem does not touch the first tally, so whoever
 * calls it must have done so already. WaitCompleteThrowCollectItem holds throwingCollectItemCount
 * up during a flight, so that a level is not lost while an item may still win it.
 */
#include <cmath>

#include "ads/analytics/app_event_manager.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/score_manager.hpp"
#include "board/spawn_strings.hpp"
#include "engine/clips/animator.hpp"
#include "engine/drawing/camera.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "shell/layers.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float throwFlyingTime = .5f;
constexpr float throwingIntervalTime = .2f;
// An item counts this much sooner than its nominal flight time.
constexpr float kArrivalLead = .3f;

std::optional<SpawnStringEffectType> TokenForSpecial(CollectBlockType type, int color) {
  switch (type) {
    case CollectBlockType::MakeSimpleBomb:
    case CollectBlockType::MakeHBomb:
    // Bomb tokens come one to a colour, counted on from red; the candy and rainbow tokens ignore
    // the colour.
    case CollectBlockType::MakeVBomb: return KindAfter(SpawnStringEffectType::CandyCollectTailRed, color);
    case CollectBlockType::MakeCandyChip: return SpawnStringEffectType::CollectMakeCandyBlock;
    case CollectBlockType::MakeRainbowChip: return SpawnStringEffectType::CollectMakeRainbowBlock;
    default: return std::nullopt;
  }
}

// Dug candy leaps outward before it curves up to the panel.
void ThrowAlongCurve(Node& item, Vec2 target, float seconds) {
  const Vec2 start = item.Position();
  // The bend points away from the centre of the view: an item left of it is pulled 150 further
  // left and 100 up, one on the right 150 to the right.
  const Vec2 control = start + Vec2(start.x < Camera::Main().centre.x ? -150 : 150, 100);
  TweenValue(item, 0.f, seconds, seconds, [&item, start, control, target](float elapsed) {
    item.SetPosition(Utils::Bezier(elapsed, start, control, target));
  }).Ease(Ease::Linear);
}

// Half the time goes to swelling by 18% and half to shrinking. An item of scale 1 given .6 seconds
// reaches 1.18 after .3 and endScale after .6, both counted from the end of the delay. endScale is
// absolute, not a factor.
void SwellAndShrink(Node& item, float endScale, float seconds, float delay) {
  Sequence(item)
      .Interval(delay)
      .Append(item.ScaleTo(item.Scale() * 1.18f, seconds / 2))
      .Append(item.ScaleTo(endScale, seconds / 2));
}

bool CoversFigure(const Slot* slot) {
  // A place without a cell hides nothing.
  if (!slot) return false;
  const IBlockType type = slot->GetBlock() ? slot->GetBlock()->blockType : IBlockType::None;
  return slot->IsExistRockCandy() || type == IBlockType::ChocolateJail || type == IBlockType::GreenSlimeChild ||
         IsBlockBetween(type, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3);
}

}  // namespace

void GameMain::SetUpGoals() {
  for (const MapDataCollectBlock& goal : level->collectBlocks) {
    if (goal.blockType.empty() || goal.count < 1) continue;
    const CollectBlockType type = goal.GetCollectBlockType();
    if (type == CollectBlockType::Null) continue;
    // Both tallies start equal and part only while items are in flight.
    countOfEachTargetCount[ToInt(type)] = countOfEachTargetCountPreValue[ToInt(type)] = goal.count;
    isCollectMode = true;
    if (type == CollectBlockType::BringDown || type == CollectBlockType::OreoCracker)
      targetBringDownCount = targetBringDownRemainCount = goal.count;
  }
  AppEventManager::m_TempBox.SetTotalCollectCount(countOfEachTargetCount);
  ActiveNumberChocolate(1);
}

bool GameMain::IsGameSuccess(bool isPreValueCheck) const {
  const GoalCounts& counts = isPreValueCheck ? countOfEachTargetCountPreValue : countOfEachTargetCount;
  // Without a goal the tallies are all zero, which would read as a win, so isCollectMode has to be
  // set too. Neither tally is lowered past zero, so a maximum of 0 means that every goal is met.
  return isCollectMode && std::ranges::max(counts) == 0;
}

// --- Counting

void GameMain::PrevThrowCollectItem(CollectBlockType type) {
  if (int& pending = countOfEachTargetCountPreValue.at(ToInt(type)); pending > 0) --pending;
  if (type == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

void GameMain::DecreaseCollect(CollectBlockType type, bool countPrevValue) {
  if (countPrevValue) PrevThrowCollectItem(type);
  int& friendsLeft = BoardManager::main->remainRescueFriendInBoard;
  const bool isFriend = type == CollectBlockType::RescueFriend;
  // Lowered even when the goal is already complete, because it counts the friends on the board and
  // not those still wanted. Outside test play the panel shows this number for friends.
  if (isFriend) --friendsLeft;

  if (int& count = countOfEachTargetCount.at(ToInt(type)); count > 0) {
    --count;
    AddScore(ScoreManager::GetScoreUnit(ScoreType::CollectItem));
    CPanelGameUI::Instance()->UpdateCollect(type, isFriend && !IsTestPlay() ? friendsLeft : count);
  } else if (type == CollectBlockType::TumbleValeConnect) {
    CPanelGameUI::Instance()->UpdateCollect(type, -1);
  }
}

void GameMain::DecreaseCollectCandy(Vec2 startPos, int id) {
  // The colour id serves directly as an index, which relies on the plain colours standing first in
  // CollectBlockType.
  if (countOfEachTargetCountPreValue.at(id) == 0) return;
  const CollectBlockType type = KindAfter(CollectBlockType::NormalRed, id);
  // Lowered before the flight, so that with one red still wanted and three crushed together, the
  // first sends a token and the other two stop at the check above.
  PrevThrowCollectItem(type);
  const auto token = KindAfter(SpawnStringEffectType::CandyCollectTailBlockRed, id);
  ThrowCollectItem(SpawnStringEffect::GetSpawnEffectObject(token, startPos), type);
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType type, Vec2 startPos, int id) {
  if (countOfEachTargetCountPreValue.at(ToInt(type)) == 0) return;
  PrevThrowCollectItem(type);
  if (const auto token = TokenForSpecial(type, id))
    ThrowCollectItem(SpawnStringEffect::GetSpawnEffectObject(*token, startPos), type);
}

// --- Flight

float GameMain::CalculateThrowingTime(Vec2 startPos, Vec2 targetPos) {
  // The cube root keeps long flights from dragging: one cell away takes .5 seconds, eight cells
  // away takes 1.
  return std::cbrt(glm::distance(startPos, targetPos) / BoardManager::slotoffset) * throwFlyingTime;
}

float GameMain::NextThrowOffset() {
  // Items thrown in the same frame leave at 0, .2 and .4 seconds and so on; the first throw of
  // another frame starts again at 0.
  if (std::exchange(throwingFrame, Time().frame) != Time().frame) throwingIntervalCount = 0;
  return throwingIntervalTime * static_cast<float>(throwingIntervalCount++);
}

void GameMain::ThrowCollectItem(Node& item, CollectBlockType type, float startDelay) {
  using enum CollectBlockType;
  const Vec2 target = CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(type);
  const float duration = CalculateThrowingTime(item.Position(), target);
  // The goal is already full, so the item is not flown or counted, just cleared away after the
  // usual time. The road's connection is let through, since DecreaseCollect handles it at a count
  // of zero.
  if (type != TumbleValeConnect && countOfEachTargetCount.at(ToInt(type)) == 0) {
    Start(WaitCompleteThrowCollectItem(item, type, duration, false));
    return;
  }

  const float offset = NextThrowOffset();
  // A flight of 1 second is cut to .7. Very short ones would fall below zero without the max; dug
  // candy keeps its full time.
  const float flight = type == DiggingCandy ? duration : std::max(duration - kArrivalLead, 0.f);
  item.SetParent(GameEffectCamera->node);
  item.tint = kWhite;
  if (type != PocketCandy) SoundSFX::PlayCapDelay(*this, duration, SFXIndex::CollectGet);
  if (type == DiggingCandy) {
    ThrowAlongCurve(item, target, flight);
  } else {
    item.MoveTo(target, flight).Ease(Ease::InOutCubic).Delay(offset);
    if (type > NormalPurple) SwellAndShrink(item, type == RescueGingerMan ? .1f : .5f, flight, startDelay + offset);
  }
  if (type == DiggingCandy || type == Crow || type == MagicalCrow) Start(Utils::LookAtTarget(item, flight));
  // The wait includes the stagger, so an item flying .7 seconds after a delay of .4 counts at 1.1.
  Start(WaitCompleteThrowCollectItem(item, type, flight + offset, true));
}

Routine GameMain::WaitCompleteThrowCollectItem(Ref<Node> item, CollectBlockType type, float wait, bool counts) {
  ++throwingCollectItemCount;
  co_await Seconds(wait);
  --throwingCollectItemCount;
  // The item may have gone during the wait, hence the check; the goal is counted all the same, so
  // a lost token cannot leave the level unfinished.
  if (item) Pool::IsSpawned(*item) ? Pool::Despawn(*item) : item->Destroy();
  // Passes false because the pre-value was already lowered when the item set out.
  if (counts) DecreaseCollect(type, false);
}

// --- Buried figures

void GameMain::CheckRescueGingerMan(int x, int y) {
  BoardManager& board = *BoardManager::main;
  const MapBoardData& data = *board.boardData;
  const RescueGingerManSize size = data.rescueGinerManSize(x, y);
  if (size == RescueGingerManSize::Null) return;

  // Any cell of the figure leads to the same anchor, from which columns run to higher x and rows
  // to lower y. Cell (4, 3) with offsets (1, 2) gives (3, 5); a figure 2 wide and 3 high then
  // covers x 3 to 4 and y 5 down to 3.
  const BoardPosition anchor{x - data.rescueGingerManSubPosX(x, y), y + data.rescueGingerManSubPosY(x, y)};
  const int width = Utils::GetRescueGingerManSizeWidth(size), height = Utils::GetRescueGingerManSizeHeight(size);
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (CoversFigure(board.GetSlotFromSlotPosition(anchor.x + column, anchor.y - row))) return;
    }
  }
  if (!board.GetSlotFromSlotPosition(anchor.x, anchor.y)) return;
  // Taking the entry out of the map means that a later check of another of its cells finds
  // nothing, so a figure is freed once.
  if (auto buried = board.ObjRescueGingerMan.extract(anchor); buried && buried.mapped())
    Start(AnimateRescueGingerManObject(buried.mapped(), height < width));
}

Routine GameMain::AnimateRescueGingerManObject(Ref<Node> figure, bool isLying) {
  constexpr float kRisingTime = 1, kThrowDelay = .1f;
  // Announced before it rises, so that input closes at once if this was the last goal.
  PrevThrowCollectItem(CollectBlockType::RescueGingerMan);
  figure->Require<Animator>().SetTrigger(isLying ? "Rotation" : "NoRotation");
  figure->SetSorting({Layer::kGameEffect});
  SoundSFX::Play(SFXIndex::GingerManRemove);
  // The figure counts as in flight while it rises, or a level with no moves left could be lost
  // during that second.
  ++throwingCollectItemCount;
  co_await Seconds(kRisingTime);
  --throwingCollectItemCount;
  if (figure) ThrowCollectItem(*figure, CollectBlockType::RescueGingerMan, kThrowDelay);
}

}  // namespace plosk
