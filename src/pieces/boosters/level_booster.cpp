/*
 * Carries a booster's use from the press of its button to the end of the turn. For a tap booster,
 * UseBooster selects it and starts Aim, which waits for a tap on a fitting cell and hands that to
 * Work; Work stops play, runs Apply, takes one from the stock and ends the turn. onSelect holds
 * from the choice until LevelBooster::CancelBooster, which closes completed and dropped uses
 * alike. isWorking covers the part that can't be cancelled.
 */
#include "pieces/boosters/level_booster.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/current_level_cache.hpp"
#include "board/level_input.hpp"
#include "board/level_panel.hpp"
#include "engine/input/input.hpp"
#include "engine/services/preferences.hpp"
#include "gameloop/game_main.hpp"
#include "pieces/boosters/booster_kinds.hpp"
#include "pieces/boosters/in_game_ui_booster_using_guide.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/irv_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/resources/game_pools.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

LevelBooster& LevelBooster::AddBoosterComponent(Node& button, BoosterType type) {
  switch (type) {
    case BoosterType::CandyPack: return button.Add<BoosterCandyPack>();
    case BoosterType::Shuffle: return button.Add<BoosterShuffle>();
    case BoosterType::HBomb:
    case BoosterType::VBomb: return button.Add<BoosterLineBomb>(type);
    // A type without a case of its own becomes a hammer, so a new kind needs a case here.
    default: return button.Add<BoosterMagicHammer>();
  }
}

void LevelBooster::OnCreated() {
  // The call is virtual: a tap booster gets its own version, which ignores the event while
  // working, and the shuffle's does nothing.
  UIManager::Instance().eventCancelBooster.Connect(*this, &LevelBooster::CancelBooster);
}

// A pause in the middle of a turn will not do: the board would go on to move under the booster.
bool LevelBooster::IsBoardReady() { return GameMain::main->IsPlayersTurn(); }

bool LevelBooster::RequireOnline() {
  if (IRVManager::Instance().IsOnline()) return true;
  PopupManager::Instance().Open(PopupType::PopupConnectionLost, {.enableBackCloseButton = true});
  return false;
}

void LevelBooster::Select(bool isTutorial) {
  mIsTutorial = isTutorial;
  // The higher frame rate lasts until LevelBooster::CancelBooster lowers it, so each selection has
  // to end there.
  Time().targetFrameRate = GlobalSetting::FPS;
  onSelect = true;
  selectEffect.SetActive(true);
  UpdateTextBoosterCount();
}

// Leaves onSelect set, as Work hides the selection long before the use is over.
void LevelBooster::HideSelection() {
  selectEffect.SetActive(false);
  if (guide) guide->Hide();
}

void LevelBooster::CancelBooster() {
  // The event reaches boosters that are not chosen too. They must stop here, or they would lower
  // the frame rate and release a piece the player is holding.
  if (!std::exchange(onSelect, false)) return;
  Time().targetFrameRate = GlobalSetting::LOW_FPS;
  BoardManager::levelInput->ReleasePressedChip();
  HideSelection();
  BoardManager::levelPanel->UpdateTextBoosterCount();
}

void LevelBooster::CompleteUseBooster() {
  // By BoosterType.
  constexpr std::array kCacheSlots{7, 6, 3, 5, 4};
  GameMain& game = *GameMain::main;
  game.IsGettingItem = true;
  if (boosterType <= BoosterType::Shuffle) ++game.UsedBoosterCount[ToInt(boosterType)];
  // The type's number picks the entry, so it must be below 5; type 2, for example, counts in slot
  // 3.
  ++CurrentLevelCache::UsedBoosterCounts[kCacheSlots[ToInt(boosterType)]];
  // The stock is set, not reduced, and before the events go out: with 3 in stock they report 2.
  PlayerDataManager::Instance().UpdateBoosterData(boosterType, Stock() - 1);
  game.EventCounter();
  CompleteUseItem();
}

void LevelBooster::CompleteUseItem() const {
  AppEventManager::m_TempBox.listUsedBoosterOrder.push_back(boosterType);
  const GameMain& game = *GameMain::main;
  const MapData& level = *game.Level();
  const int price = priceOfOne ? priceOfOne(boosterType) : 0;
  AppEventManager& events = AppEventManager::Instance();
  events.SendAppEventInGameItemUsed(level.gid, price, Stock(), boosterType, level.moveCount, game.MoveCount(),
                                    game.countOfEachTargetCount);
  // A tutorial's use sends the second event on top of the first.
  if (!mIsTutorial) return;
  events.SendAppEventFreeInGameItemUsed(level.gid, Stock(), boosterType, level.moveCount, game.MoveCount(),
                                        game.countOfEachTargetCount);
}

bool TapBooster::CheckEnableBooster(bool isTutorial) const {
  if (!isTutorial && !IsBoardReady()) return false;
  // Being in a tutorial skips the wait for the board, but not the need for stock. An empty stock
  // leads to an offer, and the press itself still fails.
  if (Stock() > 0) return true;
  if (RequireOnline()) OfferMore();
  return false;
}

void TapBooster::OfferMore() const {
  struct Pack {
    BoosterType booster;
    PopupType popup;
  };
  constexpr Pack kPacks[] = {{BoosterType::Hammer, PopupType::PopupBoosterPackHammer},
                             {BoosterType::CandyPack, PopupType::PopupBoosterPackCandyPack},
                             {BoosterType::HBomb, PopupType::PopupBoosterPackHBomb},
                             {BoosterType::VBomb, PopupType::PopupBoosterPackVBomb}};
  PopupManager& popups = PopupManager::Instance();
  const bool packBought = Prefs().GetInt(fmt::format("BuyBoosterV2{}", NameOf(boosterType))) != 0;
  // The pack is offered until it has been bought; after that, or if its popup does not open, the
  // shop comes instead. The result of find is used unchecked, so kPacks needs an entry for each
  // type of TapBooster.
  if (!packBought &&
      popups.Open(std::ranges::find(kPacks, boosterType, &Pack::booster)->popup, {.enableBackCloseButton = true}))
    return;
  if (openShop) openShop(boosterType);
}

void TapBooster::UseBooster(bool isTutorial) {
  if (isWorking || !CheckEnableBooster(isTutorial)) return;
  if (onSelect && !isTutorial) return CancelBooster();
  Select(isTutorial);
  if (guide) guide->Show(*this, Localized(guideKey));
  SoundSFX::Play(selectSound);
  // A repeated press in a tutorial gets here while the last Aim still runs; two of them would both
  // answer one tap.
  aiming.Stop();
  aiming = Start(Aim());
}

void TapBooster::CancelBooster() {
  if (isWorking) return;
  aiming.Stop();
  LevelBooster::CancelBooster();
}

void TapBooster::OnUpdate() {
  if (onSelect && boosterType != BoosterType::Hammer && Input().WasKeyPressed(Key::Escape)) CancelBooster();
}

Routine TapBooster::Aim() {
  constexpr float kMissTime = .5f;
  co_await Until([] { return GameMain::main->CanIWait(); });
  // Each `continue` below still passes through NextFrame, so the loop looks for a tap once a
  // frame. It ends without a use when CanIWait turns false.
  for (; GameMain::main->CanIWait(); co_await NextFrame()) {
    // A tap while a popup is open is not aimed at the board behind it.
    const bool tapped = Input().Pointer().pressed && !PopupManager::Instance().IsOpenPopupNow();
    Slot* cell = tapped ? BoardManager::levelInput->GetSlotFromTouch() : nullptr;
    if (!cell) continue;
    BoardManager::levelInput->ReleasePressedChip();
    if (CheckCanCrush(*cell)) {
      // It runs with the level, so that a quit stops it before the board is taken away.
      GameMain::main->Start(Work(cell));
      co_return;
    }
    // A miss keeps the booster chosen, and the next tap is tried afresh.
    GamePools::PoolGameEffect().SpawnFor(kMissTime, "Eff_Itemuse_fail", cell->node.Position());
  }
  CancelBooster();
}

Routine TapBooster::Work(Ref<Slot> cell) {
  GameMain& game = *GameMain::main;
  isWorking = true;
  game.isPlaying = false;
  HideSelection();
  // Whatever the tap's piece has been through already, this is a new event to the blockers.
  game.EventCounter();
  co_await Apply(cell);

  isWorking = false;
  // The stock goes down before CancelBooster, which refreshes the numbers on the panel.
  CompleteUseBooster();
  LevelBooster::CancelBooster();
  // If the game's result came during Apply, play stays stopped and no turn is ended.
  if (game.isGameResult) co_return;
  game.isPlaying = true;
  game.TurnEndAfterUsingBooster();
}

}  // namespace plosk
