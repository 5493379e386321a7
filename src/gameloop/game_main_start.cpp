/*
 * Brings a level from its map data to the player's first move. StartProto builds the board,
 * session and panel and opens the start popup, whose closing leads to
 * ProcessAfterOnMessageStartCompleted; a test play goes there directly. That starts
 * firstDyanmicBoard, which lets the board settle, hands out its gifts one after another and then
 * calls FinishTurn. Those gifts pass through playWithBuffItems, which the loss flow uses too.
 */
#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/content_assistant.hpp"
#include "board/spawn_types.hpp"
#include "engine/core/random.hpp"
#include "gameloop/game_main.hpp"
#include "gameloop/level_events.hpp"
#include "gameloop/level_popups.hpp"
#include "gameloop/panel/c_panel_game_ui.hpp"
#include "pieces/blockers/block_interface.hpp"
#include "pieces/chip.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/stored_count.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/resources/game_pools.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

constexpr int kGiftMoves = 3;
constexpr int kRainbowFailStreak = 10;

struct GoalSound {
  GoalTarget goal;
  SFXIndex sound;
  // Seconds from the start of the sound until the background music comes in.
  float musicDelay;
};

constexpr GoalSound kGoalSounds[]{
    {GoalTarget::Score, SFXIndex::GameStartGoalTargetNormal, 3.6f},
    {GoalTarget::BringDown, SFXIndex::GameStartGoalTargetBringDown, 3.6f},
    {GoalTarget::TumbleVale, SFXIndex::GameStartGoalTargetTumbleVale, 3.6f},
    {GoalTarget::RescueVS, SFXIndex::GameStartGoalTargetVS, 4.366f},
    {GoalTarget::RescueGingerMan, SFXIndex::GameStartGoalTargetGingerman, 4.366f},
    {GoalTarget::Jelly, SFXIndex::GameStartGoalTargetJelly, 2.7f},
    {GoalTarget::Digging, SFXIndex::GameStartGoalTargetDigging, 2.7f},
};

std::vector<int> BuffsOf(BoosterType preBooster) {
  switch (preBooster) {
    case BoosterType::PrePlusMove: return {Buff::kMoves};
    case BoosterType::PreHBomb: return {Buff::kHBomb, Buff::kVBomb};
    case BoosterType::PreSimpleBomb: return {Buff::kSimpleBomb, Buff::kSimpleBomb};
    default: return {};
  }
}

// kMoves has no piece of its own and so gives None; playWithBuffItems deals with it before it asks
// here.
Powerup PowerupOf(int buffID) {
  switch (buffID) {
    case Buff::kCandy: return Powerup::CandyChip;
    case Buff::kHBomb: return Powerup::ColorHBomb;
    case Buff::kVBomb: return Powerup::ColorVBomb;
    case Buff::kSimpleBomb: return Powerup::SimpleBomb;
    case Buff::kRainbow: return Powerup::RainbowBomb;
    default: return Powerup::None;
  }
}

bool CanTakeGift(const Slot* slot) {
  const Chip* chip = slot->GetChip();
  // A blocker bars the cell if its type includes a chip; a piece that shares its cell with another
  // kind of blocker can still be replaced.
  const BlockInterface* block = slot->GetBlock();
  return chip && chip->chipType == ChipType::SimpleChip &&
         !(block && MapData::IsBlockTypeIncludingChip(block->blockType));
}

bool IsPartyTimeOn() { return GameMain::levelEvents && GameMain::levelEvents->IsPartyTimeOn(); }

void ThrowGiftMoves(int moves) {
  CPanelGameUI::Instance()->ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, moves, false);
}

}  // namespace

bool GameMain::IsTestPlay() { return SceneControlManager::Instance().OldSceneType == SceneType::MapTool; }

void GameMain::CompleteGameStart() {
  ++AppEventManager::m_TempBox.sessionGamePlayCount;
  const bool partyTimeOn = IsPartyTimeOn();
  AppEventManager::Instance().SendAppEventLevelStart(MapData::main->gid, partyTimeOn);
  NetRequestLevelClearRateLog::RequestLevelStart(MapData::main->gid);
}

void GameMain::StartProto(int gid) { StartProto(std::make_shared<MapData>(gid)); }

void GameMain::StartProto(std::shared_ptr<MapData> mapData) {
  MapData::main = level = std::move(mapData);
  // A map passed in by pointer may still stand at a later board from an earlier play.
  level->currentBoardDataIndex = level->currentLineDataIndex = 0;
  AppEventManager::m_TempBox.InitGamePlay();
  BoardManager::main->StartBoard();
  StartSession(level->target);

  // The party's moves are taken off before panel.Reset is given the count: 20 less 5 leaves 15,
  // and 4 less 5 is raised to 1, so there is at least one move to play. IsPartyTimeOn has already
  // found levelEvents to be set.
  if (!IsTestPlay() && IsPartyTimeOn())
    SetMoveCount(std::max(SaturatingSum(level->moveCount, -int64_t{levelEvents->PartyTimeMoves()}), 1));
  CPanelGameUI& panel = *CPanelGameUI::Instance();
  panel.Reset(*level, moveCount);
  // The first move waits for the board's opening moves and the gifts.
  isTurnResultEnd = false;
  if (IsTestPlay()) {
    ProcessAfterOnMessageStartCompleted();
  } else {
    OpenStartMessage();
  }
  panel.ShowUITween();
  PlayGoalSound();
  AppEventManager::Instance().SendAppEventTimeSpent(SceneType::Lobby, level->gid);

  Node& slotGroup = *BoardManager::main->slotGroup;
  // Read before the shrink: taken after SetScale(.7f), it would be the small size and the board
  // would never grow back.
  const Vec2 fullSize = slotGroup.Scale();
  slotGroup.SetScale(.7f).ScaleTo(fullSize, .8f).Delay(.1f);
  ShowForcedInterstitial();
}

void GameMain::ShowForcedInterstitial() {
  constexpr int kFromLevel = 300;
  const PlayerDataManager& player = PlayerDataManager::Instance();
  // The exchange stands last so that showForceAD is spent only when an ad will be asked for: at
  // level 299, or for a paying player, it stays set.
  if (player.CurrentLevelNo < kFromLevel || player.IsPayUser() || !std::exchange(showForceAD, false)) return;
  AdNetworkManager::Instance().ShowInterstitalAd();
  AppEventManager::Instance().SendAppEventShowIntetstitialAD(AdAccessedBy::First_Session_Game_Start);
}

void GameMain::Reset() {
  GamePools::PoolGameEffect().DespawnAll();
  GamePools::PoolGameBlocks().DespawnAll();
  if (Node* slotGroup = BoardManager::main->slotGroup) slotGroup->Destroy();
  // Every level gets a new controller, so all else is as it was made.
  main->isPlaying = true;
  main->SetMoveCount(MapData::main->moveCount);
}

void GameMain::PlayGoalSound() {
  Audio().StopMusic();
  const auto* row = std::ranges::find(kGoalSounds, level->target, &GoalSound::goal);
  // A goal without a row has no sound to wait for. With Jelly, the music follows 2.7 seconds after
  // the sound, unless the level has ended by then.
  if (row == std::end(kGoalSounds)) return PlayGameBGM();
  SoundSFX::Play(row->sound);
  After(row->musicDelay, [this] {
    if (!isGameResult) PlayGameBGM();
  });
}

void GameMain::PlayGameBGM() { Audio().PlayPlaylist("BGM"); }

void GameMain::OpenStartMessage() {
  const Action begin = Bind(*this, [this] { OnMessageStartCompleted(); });
  PopupManager::Instance().Open(PopupType::PopupGameMessageStart,
                                {.enableBackCloseButton = true, .onClose = begin, .enableBlocking = false});
}

void GameMain::OnMessageStartCompleted() {
  AdNetworkManager::Instance().HideBanner();
  CPanelGameUI::Instance()->UpdateTextBoosterCount();
  ProcessAfterOnMessageStartCompleted();
}

void GameMain::ProcessAfterOnMessageStartCompleted() {
  Time().targetFrameRate = GlobalSetting::FPS;
  if (level->target == GoalTarget::Jelly) BoardManager::main->GenerateJellyFirst();
  Start(firstDyanmicBoard());
  if (const int card = ServerDataTable::Instance().GetTutorialIndex(level->gid); card != -1 && levelPopups)
    levelPopups->OpenLiteTutorial(card);
  if (std::exchange(rewardMove3ByADStart, false)) ThrowGiftMoves(kGiftMoves);
  if (!IsTestPlay() && IsPartyTimeOn()) SecondScheduler().Start(levelEvents->GivePartyTimeGifts());
}

Routine GameMain::firstDyanmicBoard() {
  constexpr float kRoadIntroTime = 1;
  isFirstBoardSetting = true;
  co_await NextFrame();
  if (level->target == GoalTarget::TumbleVale) {
    // Pieces cannot land while play is stopped.
    co_await Until([this] { return CanIAnimate(); });
    // TumbleValeRoutine starts no RoadWalk while isPlaying is false, so the road cannot be
    // completed during this second.
    isPlaying = false;
    co_await Seconds(kRoadIntroTime);
    Continue();
  }
  co_await waitDynamicBoard(true);

  if (levelPopups && levelPopups->TakeMovesEarnedByAd()) co_await playWithBuffItems(Buff::kMoves, kGiftMoves);
  co_await UsePreBoosters();
  // Exactly 10 losses earn the rainbow; 9 or 11 do not. The streak is read here but not changed.
  if (PlayerDataManager::Instance().lastLevelStreakFailCount == kRainbowFailStreak)
    co_await playWithBuffItems(Buff::kRainbow);
  // Comes last, because StartProto cleared isTurnResultEnd to hold the first move back until the
  // gifts have landed.
  FinishTurn();
  isFirstBoardSetting = false;
}

Routine GameMain::UsePreBoosters() {
  PlayerDataManager& player = PlayerDataManager::Instance();
  for (size_t i = 0; i < player.runPreBooster.size(); ++i) {
    if (!player.runPreBooster[i]) continue;
    // runPreBooster and enablePreBoosterIndexes run in parallel by i, while BoosterCount is
    // indexed by the type found there.
    const BoosterType type = player.enablePreBoosterIndexes[i];
    for (const int buffID : BuffsOf(type)) co_await playWithBuffItems(buffID, kGiftMoves);
    AppEventManager::Instance().SendAppEventPreBoosterUsed(level->gid, static_cast<int>(i));
    int& stock = player.BoosterCount[ToInt(type)];
    // Taken off once the booster's gifts are given, and saved before the next one begins, so
    // leaving midway costs the ones already used. A stock of 0 stays 0.
    stock = std::max(stock - 1, 0);
    player.runPreBooster[i] = false;
    player.SaveBoosterData();
  }
}

Routine GameMain::playWithBuffItems(int buffID, int moves) {
  constexpr float kEffectTime = 2, kPause = 1;
  // The cells are listed after this wait, since pieces that still fall or match would make the
  // list stale.
  co_await WaitUntilQuiet();
  if (buffID == Buff::kMoves) co_return ThrowGiftMoves(moves);

  std::vector<Slot*> eligible = BoardManager::main->AllSlots();
  std::erase_if(eligible, std::not_fn(CanTakeGift));
  if (eligible.empty() || PowerupOf(buffID) == Powerup::None) co_return;
  const Slot& slot = *Random().Pick(eligible);
  BoardManager::main->AddPowerup(slot.x, slot.y, PowerupOf(buffID));
  SoundSFX::Play(SFXIndex::MakeDailyRewardBuffItem);
  ContentAssistant::main->GetItem("Eff_DB_booster", slot.node.Position()).DestroyAfter(kEffectTime);
  // A rainbow or a candy may have taken the place of the only piece that could be matched.
  EventCounter();
  // bestMove may name the piece just replaced; cleared, it makes ShowHint choose afresh.
  SetBestMovesNull();
  co_await Seconds(kPause);
}

}  // namespace plosk
