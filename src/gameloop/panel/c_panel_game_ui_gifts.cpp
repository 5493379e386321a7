/*
 * Brings bought moves, bought boosters and the bomb for a watched advertisement into a running
 * level. Both purchases fly through BuyEffect, which takes an item to its target and then runs a
 * callback. GameMain::throwingMoveEffectCount stays raised from the launch of a throw until its
 * arrival has been dealt with. The advertisement's bomb goes from the button through a check and
 * the result to PlaceAdBomb, which takes the turn for itself by means of
 * GameMain::isTurnResultEnd.
 */
#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/spawn_strings.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "gameloop/panel/in_game_ui_orientation_portrait.hpp"
#include "pieces/boosters/level_booster.hpp"
#include "pieces/piece_colors.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using Effect = SpawnStringEffectType;

constexpr float kAppearTime = .5f, kThrowEffectTime = 1.5f, kTextTweenTime = 1.2f;

void ShowArrival(Vec2 at, int count) {
  SpawnStringEffect::SpawnFor(.8f, Effect::UIEffectAddMove, at);
  Node& text = SpawnStringEffect::SpawnFor(kTextTweenTime, Effect::TextEffectAddStuffs, at);
  text.GetInChildren<Text>()->Set(fmt::format("+{}", count));
  text.MoveYTo(at.y + 30, kTextTweenTime).Ease(Ease::OutBack);
}

// This is asked at the press only. The game may have moved on once the advertisement is over, so
// PlaceAdBomb waits for the end of the turn again.
bool CanTakeAdBomb() {
  const GameMain& game = *GameMain::main;
  return game.isPlaying && game.CanIWait() && !game.isConnectedTumbleVale && !game.isGameResult &&
         game.isTurnResultEnd && !PopupManager::Instance().IsOpenPopupNow() &&
         (game.Level()->target != GoalTarget::Jelly || Slot::isFirstJellyComplete);
}

}  // namespace

void CPanelGameUI::ThrowPurchasedItemEffect(Effect effectType, int numOfItem, bool gameContinue) {
  ThrowPurchasedItemEffectForDigging(effectType, numOfItem, {0, 0}, gameContinue);
}

void CPanelGameUI::ThrowPurchasedItemEffectForDigging(Effect effectType, int numOfItem, Vec2 startPos,
                                                      bool gameContinue) {
  // The callback runs when the flight is over, long after this call has returned, so it holds
  // copies of its values. The moves are added before the game goes on, so that a continued level
  // has them in hand.
  Start(BuyEffect(effectType, numOfItem, startPos, varPortrait.throwingTarget, [=] {
    GameMain::main->IncreaseMoveCount(numOfItem);
    if (gameContinue) GameMain::main->DoGameContinue();
  }));
}

void CPanelGameUI::ThrowPurchasedBoosterItemEffect(Effect effectType, BoosterType boosterType, int numOfItem,
                                                   ItemEarnedBy earnedBy) {
  // Counts the throws under way: two at once make it 2, and each arrival takes off one before the
  // counts on the buttons are refreshed. The player's data already has the boosters by then, so an
  // interrupted flight costs nothing.
  ++flyingBoosterCount;
  PlayerDataManager::Instance().IncreaseBoosterData(boosterType, numOfItem, earnedBy);
  Node& button = varPortrait.boosterUI[PlayerDataManager::GetBoosterUiIndexesFromBoosterType(boosterType, true)]->node;
  Start(BuyEffect(effectType, numOfItem, {0, 0}, button, [this] {
    --flyingBoosterCount;
    UpdateTextBoosterCount();
  }));
}

Routine CPanelGameUI::BuyEffect(Effect effectType, int count, Vec2 startPos, Ref<Node> target, Action onArrival) {
  ++GameMain::main->throwingMoveEffectCount;
  // The item lives for .5 + 1.5 = 2 seconds, exactly the two waits below.
  const Ref<Node> item = SpawnStringEffect::SpawnFor(kAppearTime + kThrowEffectTime, effectType, startPos);
  if (auto* label = item->GetInChildren<Text>()) label->Set(fmt::format("+{}", count));
  item->SetScale(0).ScaleTo(1, kAppearTime);
  SoundSFX::Play(SFXIndex::BuyBooster);
  co_await Seconds(kAppearTime);

  // Different eases for x and y bend the path. The target's place is read once, at the launch.
  item->MoveXTo(target->Position().x, kThrowEffectTime).Ease(Ease::InOutBack);
  item->MoveYTo(target->Position().y, kThrowEffectTime).Ease(Ease::InOutCubic);
  Sequence(*item).Append(item->ScaleTo(1.18f, kThrowEffectTime / 2)).Append(item->ScaleTo(.5f, kThrowEffectTime / 2));
  co_await Seconds(kThrowEffectTime);

  SoundSFX::Play(SFXIndex::IncreaseBooster);
  Invoke(onArrival);
  ShowArrival(target->Position(), count);
  // Lowered only after the callback, so whoever sees the count fall finds the moves already added.
  --GameMain::main->throwingMoveEffectCount;
}

void CPanelGameUI::SetActiveButtonAdBooster(bool active) {
  if (pressedAdBooster) return;
  ObjButtonAdBooster->SetActive(active && !GameMain::IsTestPlay());
  if (!active) return;
  // PlaceAdBomb reads this same flag, so the bomb matches the icon. The icon's colour is
  // decoration and is not passed on.
  adBoosterHBomb = CosmeticRandom().Chance(.5f);
  ImageAdBoosterIcon->SetSprite(
      CosmeticRandom().Pick(kPieceColors).Sprite(adBoosterHBomb ? "pieces/hbomb" : "pieces/vbomb"));
  ObjButtonAdBooster->PunchScale(Vec2(.35f), .4f, 4, .26f);
}

void CPanelGameUI::OnPressAdBooster() {
  if (!CanTakeAdBomb()) return;
  AdNetworkManager::Instance().ShowRewardAVIAd(Bind(*this, &CPanelGameUI::OnAdBoosterResult));
}

void CPanelGameUI::OnAdBoosterResult(bool watched) {
  if (!watched) return;
  // The button must be hidden before pressedAdBooster is set, because from then on
  // SetActiveButtonAdBooster returns at once. Hiding does not draw a new kind of bomb.
  SetActiveButtonAdBooster(false);
  pressedAdBooster = true;
  AppEventManager::Instance().SendAppEventAdCompleteSimple(AdAccessedBy::Game_Start_HV_Booster);
  Start(PlaceAdBomb());
}

Routine CPanelGameUI::PlaceAdBomb() {
  co_await Seconds(.6f);
  GameMain& game = *GameMain::main;
  // A move made in the meantime has the turn's flag until it is over.
  co_await Until([&game] { return game.isTurnResultEnd; });
  // Taken directly after the wait, with no pause in which another move could start, and given back
  // once the bomb has been played.
  game.isTurnResultEnd = false;
  co_await game.playWithBuffItems(adBoosterHBomb ? Buff::kHBomb : Buff::kVBomb, 1);
  game.isTurnResultEnd = true;
}

}  // namespace plosk
