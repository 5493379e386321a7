/*
 * Draws the prize first and turns the wheel afterwards, so the animation stops at a slot already
 * chosen. A press pays if needed, draws, grants and then starts Spin, which unveils the prize at
 * the end through ShowPrize. UpdateSpinData decides from the day of the last bonus which wheel is
 * on show, and spinByCoin then picks the table for drawing and showing alike. Until the spin ends,
 * isSpinning holds off another press and closing.
 */
#include "screens/rewards/popup_daily_spin_reward.hpp"

#include "ads/analytics/app_event_common_parameters.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "ads/attribution/adjust_log_event.hpp"
#include "economy/events/lobby_controllers.hpp"
#include "economy/offers/due_offers.hpp"
#include "economy/rewards/popup_reward_items.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"

namespace plosk {
namespace {

using enum ServerItemIndex;
using Wheel = std::array<WeightedPrize, PopupDailySpinReward::MaxItem>;

// A row's position is its slot on the wheel. The third figures add up to 1000 here and in the
// premium table, so as a weight 330 for three coins reads as 33%.
constexpr Wheel itemDataFree{{{Coin, 30, 1},
                              {BoosterCandyPack, 1, 5},
                              {Coin, 10, 14},
                              {PreBoosterSimpleBomb, 1, 270},
                              {PreBoosterHBomb, 1, 270},
                              {BoosterHBomb, 1, 30},
                              {Coin, 3, 330},
                              {BoosterHammer, 1, 80}}};
constexpr Wheel itemDataPremium{{{Coin, 100, 1},
                                 {BoosterCandyPack, 1, 7},
                                 {Coin, 20, 12},
                                 {PreBoosterSimpleBomb, 2, 230},
                                 {Coin, 3, 350},
                                 {BoosterHBomb, 2, 30},
                                 {Coin, 5, 300},
                                 {BoosterHammer, 1, 70}}};

constexpr float kRunUpTurns = 8, kRunUpTime = 1;
constexpr float kStoppingTurns = 10, kStoppingTime = 5;
constexpr float kResultDelay = .5f;

const Wheel& ItemData(bool paid) { return paid ? itemDataPremium : itemDataFree; }

// Tied to the order of the tables: 3, 4 and 6 hold the three heaviest weights of the free wheel,
// and 4 the heaviest of the premium one. Moving a row means changing this too.
bool CanBeDoubled(int slot, bool paid) { return slot == 4 || (!paid && (slot == 3 || slot == 6)); }

}  // namespace

void PopupDailySpinReward::OnPopupStart() {
  UpdateSpinData();
  Popup::OnPopupStart();
}

void PopupDailySpinReward::UpdateSpinData() {
  spinByCoin = !AppEventCommonParameters::IsDifferentDay(PlayerDataManager::Instance().lastRecvDailyBonusDateTime);
  freeButton->SetActive(!spinByCoin);
  paidButton->SetActive(spinByCoin);
  // The close button stays away while a free spin is due.
  objCloseButton->SetActive(spinByCoin);
  boardImage->SetSprite(spinByCoin ? "rewards/wheel_premium" : "rewards/wheel_free");
  ShowSlots(ItemData(spinByCoin));
}

void PopupDailySpinReward::OnPressSpin() {
  if (isSpinning) return;
  // Midnight may have passed since the wheel was drawn.
  UpdateSpinData();
  // The price, the day's spin and the prize are stored together, so that a game that ends while the wheel turns
  // loses none of them.
  const Preferences::Batch priceAndPrizeTogether(Prefs());
  // An unpaid press ends here, before anything is drawn or granted.
  if (spinByCoin && !SpendCoinsOrOpenShop({.price = RetryCoinCount, .category = CoinCategory::DailySpin})) return;
  const int slot = DrawPrize(ItemData(spinByCoin));
  const WeightedPrize& prize = ItemData(spinByCoin)[slot];
  lastBonusBeforeSpin = PlayerDataManager::Instance().lastRecvDailyBonusDateTime;
  if (!spinByCoin) PlayerDataManager::Instance().SetDailyBonusReceived();
  secretPrize.Grant({prize.item, prize.count}, ItemEarnedBy::Daily_Spin_Bonus);
  Start(Spin(slot));
}

Routine PopupDailySpinReward::Spin(int slot) {
  isSpinning = DisableBackKey = true;
  objCloseButton->SetActive(false);
  for (Node* button : {freeButton.Get(), paidButton.Get()}) button->Require<Button>().SetInteractable(false);

  loopSound = SoundSFX::Play("TV_Lobby_wheel_loop", {.loop = true});
  // Eight whole turns end where they began, so setting the rotation back to 0 for the second stage
  // causes no jump.
  co_await rouletteBody->SetRotation(0).RotateTo(kRunUpTurns * 360, kRunUpTime).Ease(Ease::Linear);
  Audio().Stop(loopSound);

  LogInfo("spin result = {}", slot);
  SoundSFX::Play("TV_Lobby_wheel_end");
  // Ten whole turns plus the slot's own angle bring it under the pointer: slot 3 stops at 3600 +
  // 135 = 3735 degrees.
  co_await rouletteBody->SetRotation(0)
      .RotateTo(kStoppingTurns * 360 + kSlotAngle * float(slot), kStoppingTime)
      .Ease(Ease::OutCirc);
  rouletteBody->Child(slot).PunchScale(Vec2(.3f), kResultDelay, 4);
  co_await Seconds(kResultDelay);

  // ShowPrize comes first because after a free spin UpdateSpinData can turn spinByCoin on, and the
  // slot would then be looked up in the premium table. UpdateSpinData also rebuilds the slots, so
  // the punch on the winning one has to be over.
  ShowPrize(slot);
  UpdateSpinData();
  for (Node* button : {freeButton.Get(), paidButton.Get()}) button->Require<Button>().SetInteractable(true);
  isSpinning = DisableBackKey = false;
}

void PopupDailySpinReward::ShowPrize(int slot) {
  const WeightedPrize& prize = ItemData(spinByCoin)[slot];
  AppEventManager::Instance().SendAppEventDailySpinBonusCollected(
      AppEventManager::m_TempBox.AutoDailyRewardPopup, slot + 1, prize.item, spinByCoin, lastBonusBeforeSpin);
  secretPrize.Unveil(true);
  PopupRewardItems::OpenOnTop().SetData(prize.item, prize.count, CanBeDoubled(slot, spinByCoin));
  AdjustLogEvent::LogEvent(AdjustLogEvent::Token().BonusSpin);
}

void PopupDailySpinReward::OnEventClose() {
  if (isSpinning) return;
  Popup::OnEventClose();
  PopupManager& popups = PopupManager::Instance();
  // TakeDueSpecialOffer is called only when no popup is open after this one has closed, so no
  // offer is taken that would then not be opened.
  const PopupType offer = popups.IsOpenPopupNow() ? PopupType::PopupNone : TakeDueSpecialOffer();
  if (offer != PopupType::PopupNone) popups.Open(offer);
  ControllerLobbyAlertPoup::Refresh();
}

}  // namespace plosk
