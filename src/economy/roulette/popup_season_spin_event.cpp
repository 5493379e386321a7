/*
 * Runs the season wheel, where a spin sets the discount on a pack that is paid for in coins. The
 * odds and the pack are fixed when the popup opens, a spin draws a slot and lowers the price, and
 * buying takes the price and grants the goods. A single flag blocks both spinning and buying while
 * either is under way. The first visit of the year is remembered in preferences and affects the
 * odds and the pack.
 */
#include "economy/roulette/popup_season_spin_event.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "board/records/map_data.hpp"
#include "economy/economy_widgets.hpp"
#include "economy/offers/offer_popups.hpp"
#include "engine/core/random.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kSlotAngle = 360.f / roulette::kSlots;
constexpr float kRunUpTurns = 8, kRunUpTime = 1;
constexpr float kSlowingTurns = 10, kSlowingTime = 5;
constexpr float kPointerSwing = -36;

// Outside a level there is no map, and -1 stands for that.
int CurrentGid() { return MapData::main ? MapData::main->gid : -1; }

void Spend(int coins, int gid, std::string_view what, int iid) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.DecreaseCoin(coins);
  // The coins are already gone, so the earlier balance is found by adding the price back.
  AppEventManager::Instance().SendAppEventCoinConsumed(coins, gid, player.Coin + coins, player.Coin,
                                                       CoinCategory::SeasonSpinEvent, what, iid);
}

}  // namespace

PopupSeasonSpinEvent::PopupSeasonSpinEvent(const SeasonSpinEventData& season)
    : season(season), eventEndDateTime(season.days.End()) {
  const bool firstVisit = Prefs().GetInt(VisitKey()) == 0;
  const int coins = PlayerDataManager::Instance().Coin;
  // Both are chosen from the coins held now, and do not change if the player buys or spends coins
  // while the popup is open.
  weights = roulette::WeightsFor(firstVisit, coins);
  pack = roulette::PackFor(firstVisit, coins);
  saleItemPackCoinPrice = pack.saleCoin;
  BuildView();
}

// The year is part of the key, so each season starts again with a first visit every year.
std::string PopupSeasonSpinEvent::VisitKey() const {
  return fmt::format("{}{}", NameOf(season.event), Clock().Now().Year());
}

void PopupSeasonSpinEvent::OnUpdate() {
  CoinBarPopup::OnUpdate();
  const TimeSpan left = eventEndDateTime - Clock().Now();
  // The countdown appears only when a day or less is left; past the end it stays at zero.
  TextEventRemainTime->node.Parent()->SetActive(TotalDays(left) <= 1);
  TextEventRemainTime->Set(Utils::GetTimeFormat(std::max(static_cast<int>(TotalSeconds(left)), 0)));
  // The pointer is pushed aside by each peg that passes.
  const float pastPeg = std::fmod(rouletteBody->Rotation() + kSlotAngle / 2, kSlotAngle) / kSlotAngle;
  // The pointer is pushed furthest, to -36 degrees, just as a peg arrives, and is back at rest a
  // third of the way to the next. A tenth of the way on it stands at -25.2.
  selectBar->SetRotation(kPointerSwing * std::max(1 - 3 * pastPeg, 0.f));
}

void PopupSeasonSpinEvent::OnPressSpin() {
  if (!enableButton) return;
  // The cost depends on the spins already made in this popup, and a cost of 0 spins without
  // touching the coins. A paid spin is charged before the wheel starts.
  if (const int cost = roulette::SpinCost(retryCount); cost > PlayerDataManager::Instance().Coin) {
    AppEventManager::m_TempBox.coinCategory = CoinCategory::SeasonSpinEvent;
    return PopupManager::Instance().OpenPopupShopCoin();
  } else if (cost > 0) {
    Spend(cost, -1, "", 0);
  }
  Start(Spin());
}

void PopupSeasonSpinEvent::SetBusy(bool busy) {
  // The back key and the close button are shut off together with the flag, so the popup cannot be
  // closed by hand in mid-spin.
  enableButton = !busy;
  DisableBackKey = busy;
  objCloseButton->SetActive(!busy);
}

Routine PopupSeasonSpinEvent::Spin() {
  SetBusy(true);
  TextDiscountTicket->node.Parent()->SetActive(false);
  SoundSFX::Play("TV_Lobby_wheel_loop");
  co_await rouletteBody->SetRotation(0).RotateTo(kRunUpTurns * 360, kRunUpTime).Ease(Ease::Linear);

  // The run-up is whole turns and ends where it began, so starting again from 0 does not show. The
  // slot is drawn only now, and the slowing turn is then aimed at it: ten full turns plus the
  // slot's own angle.
  const int slot = roulette::SlotAt(weights, Random().Range(0, roulette::kTotalWeight));
  LogInfo("spin result = {}", slot);
  SoundSFX::Play("TV_Lobby_wheel_end");
  co_await rouletteBody->SetRotation(0)
      .RotateTo(kSlowingTurns * 360 + slot * kSlotAngle, kSlowingTime)
      .Ease(Ease::OutCirc);
  co_await Seconds(.5f);

  const int discount = roulette::kDiscounts[slot];
  AppEventManager::Instance().SendAppEventSeansonSpinEventCollected(
      std::string(NameOf(season.event)), CurrentGid(), retryCount, slot, fmt::format("{}% SALE", discount));
  // The visit counts once the wheel has stopped, not when the popup opens. The same key goes to
  // the server.
  Prefs().SetInt(VisitKey(), 1);
  Prefs().Save();
  PlayerDataManager::Instance().dicSyncToServerEtc[VisitKey()] = 1;
  // Raised after analytics has reported this spin's number but before ShowDiscount, which displays
  // the cost of the next spin.
  ++retryCount;
  ShowDiscount(discount);
  SetBusy(false);
}

void PopupSeasonSpinEvent::ShowDiscount(int discount) {
  TextDiscountTicket->Set(widgets::PercentOff(discount));
  TextDiscountTicket->node.Parent()->SetActive(true).SetScale(2.4f).ScaleTo(1, .5f).Ease(Ease::OutBack).OnComplete([] {
    SoundSFX::Play(SFXIndex::DailyBonusGet);
  });
  // Worked out from the pack's own price, so a second spin replaces the earlier discount and does
  // not add to it.
  saleItemPackCoinPrice = pack.PriceAt(discount);
  TextDiscountSaleCoin->Set(saleItemPackCoinPrice);
  TextSaleCoin->node.SetActive(true);
  objFirstSpin->SetActive(false);
  objRetry->SetActive(true);
  TextRetryCoinCount->Set(fmt::format("x{}", roulette::SpinCost(retryCount)));
  TextDescription->Set(Localized("SEASON_SPIN_EVENT_DESC_RETRY"));
}

bool PopupSeasonSpinEvent::OpenSeasonPack() const { return PopupBoosterPack::OpenSeasonPack(season.packs); }

void PopupSeasonSpinEvent::OnPressBuyItem() {
  if (!enableButton) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.Coin < saleItemPackCoinPrice) {
    // A player short of coins is offered the season's packs first, and the coin shop only when all
    // of them are bought.
    if (!OpenSeasonPack()) PopupBoosterPack::OpenCoinShop();
    return;
  }
  // The batch lasts until the function returns, so the price, the goods and the visit are written
  // as one.
  const Preferences::Batch priceAndGoodsTogether(Prefs());
  // Not set back here: the popup closes when the coins have landed, and a second press before then
  // must not buy again.
  enableButton = false;
  Prefs().SetInt(VisitKey(), 1);
  Spend(saleItemPackCoinPrice, CurrentGid(), "CommonEventPack", pack.position + 1);
  player.IncreaseCoin(pack.rewardCoin);
  for (const auto& [item, count] : pack.rewardItemDatas)
    player.RewardServerItem(item, count, ItemEarnedBy::CommonEventPack, CurrentGid());
  UIManager& ui = UIManager::Instance();
  // The balance has already risen, so the counter is held until the flying coins reach it.
  ui.holdOnUpdateCoin = true;
  ui.ShowGetCoinEffect(objGoods->Child(0), {0, 0}, Bind(*this, &PopupSeasonSpinEvent::OnEventClose), pack.rewardCoin);
}

}  // namespace plosk
