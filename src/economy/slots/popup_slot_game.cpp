/*
 * Runs the slot machine popup of the two slot events, and the popup that sells an event's pack. A
 * spin is settled first and played afterwards: Spin draws the prize, takes the price and starts
 * ShowResult, which grants the prize through Award before it stops the reels one by one. spinLock
 * is held from Spin to the end of ShowResult; meanwhile closing is refused and the controls keep
 * their old look. The gauge and the free spin live in the player's data, and RefreshControls
 * derives the buttons from them.
 */
#include "economy/slots/popup_slot_game.hpp"

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "economy/rewards/popup_reward_items.hpp"
#include "economy/rewards/prizes.hpp"
#include "engine/input/input.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

// The value of HALLOWEEN_AUTO_POPUP with which the sale opens together with the machine.
constexpr int kOpenWithSale = 2;

// These words go into the coin event that Pay sends and can differ from the enumerators:
// BoosterCandyPack is reported as Bomb. An item without an entry gives an empty name.
std::string_view PrizeName(ServerItemIndex item) {
  using enum ServerItemIndex;
  constexpr std::pair<ServerItemIndex, std::string_view> kNames[] = {{Coin, "Coin"},
                                                                     {BoosterHammer, "Hammer"},
                                                                     {BoosterCandyPack, "Bomb"},
                                                                     {BoosterShuffle, "Shuffle"},
                                                                     {BoosterHBomb, "HBomb"},
                                                                     {BoosterVBomb, "VBomb"},
                                                                     {PreBoosterPlusMove, "BoosterMove3"},
                                                                     {PreBoosterHBomb, "BoosterHVBomb"},
                                                                     {PreBoosterSimpleBomb, "BoosterBomb"}};
  for (const auto& [known, name] : kNames) {
    if (known == item) return name;
  }
  return {};
}

// PreBoosterPlusMove also hands the popup a number of moves. None, which DrawPrize can return for
// a row whose item is on no reel, opens nothing.
void ShowPrize(RewardItemData prize) {
  constexpr int kMovesOfTheBooster = 3;
  if (prize.item_index == ServerItemIndex::PreBoosterPlusMove) {
    PopupRewardItems::OpenOnTop().SetData(prize.item_index, prize.value, kMovesOfTheBooster, false);
  } else if (prize.item_index != ServerItemIndex::None) {
    PopupRewardItems::OpenOnTop().SetData(prize.item_index, prize.value, false);
  }
}

}  // namespace

PopupSlotGame::PopupSlotGame(const SlotEvent& event) : event(event) { BuildView(); }

// Returns a reference because Award writes through it. Each event has its own counter, so the save
// call in Award has to match the counter picked here.
int& PopupSlotGame::LuckyGauge() const {
  PlayerDataManager& player = PlayerDataManager::Instance();
  return IsHalloween() ? player.SlotLuckyGaugeValue : player.SaintSlotLuckyGaugeValue;
}

void PopupSlotGame::OnPopupStart() {
  RefreshControls();
  Popup::OnPopupStart();
  AdNetworkManager::Instance().HideBanner();
  if (LuckyGauge() >= MAX_LUCKY_GAUGE) SoundSFX::Play(SFXIndex::SlotGameLuckySlot);
  if (ServerDataTable::Instance().HalloweenAutoPopup == kOpenWithSale) OpenShopPopup();
}

void PopupSlotGame::OnUpdate() {
  CoinBarPopup::OnUpdate();
  ObjView->SetActive(IsOnTop());
  // The spin's prize is already counted, but the gauge and the buttons wait for the reels.
  if (!spinLock) RefreshControls();
}

// A full gauge or the daily spin makes the next spin free. Halloween then puts the free button in
// place of the paid one; the other machine moves the two to x -140 and 140 and leaves the paid one
// visible but not clickable.
void PopupSlotGame::RefreshControls() {
  const bool lucky = LuckyGauge() >= MAX_LUCKY_GAUGE;
  const bool free = lucky || Local().IsFreeSpin;
  // The Saint Patrick machine keeps its paid spin in sight beside a free one, greyed.
  const bool paidBeside = free && !IsHalloween();
  ObjButtonFreeSpin->node.SetActive(free).SetLocalPosition(kButtonsAt - Vec2(paidBeside ? kButtonsApart : 0, 0));
  ObjButtonSpin->node.SetActive(!free || paidBeside)
      .SetLocalPosition(kButtonsAt + Vec2(paidBeside ? kButtonsApart : 0, 0));
  ObjButtonSpin->SetInteractable(!free);
  ObjLucySlotMachine->SetActive(lucky && IsHalloween());
  sliderLuckyGauge->SetValue(LuckyGauge());
  textLucyGaugeValue->Set(fmt::format("{}/{}", LuckyGauge(), MAX_LUCKY_GAUGE));
  textTimer->Set(Local().GetRemainFreeTimeToString());
  textTimer->node.Parent()->SetActive(!textTimer->Value().empty());
}

void PopupSlotGame::OnEventClose() {
  // Until the lock is released, ShowResult still works on this popup's reels and effects.
  if (spinLock) return;
  if (SceneControlManager::Instance().CurrentSceneType == SceneType::Lobby) AdNetworkManager::Instance().ShowBanner();
  CoinBarPopup::OnEventClose();
}

void PopupSlotGame::OnEventSpin() {
  // A balance equal to the price is enough for a spin.
  if (PlayerDataManager::Instance().Coin < ServerDataSlotEvent::costCoin) return OpenShopPopup();
  Spin(ServerDataSlotEvent::costCoin);
}

void PopupSlotGame::OpenShopPopup() {
  const bool sale = Local().IsSpecialShop;
  AppEventManager::m_TempBox.coinCategory = sale ? event.spinCategory : event.AppEventCoinCategory;
  if (!sale) return PopupManager::Instance().OpenPopupShopCoin();
  PopupManager::Instance().Open(event.NameSpecialPopup);
}

// A cost of 0 stands for a free spin: Pay then does nothing, and Award gets paid as false.
void PopupSlotGame::Spin(int cost) {
  const auto prize = DrawPrize(CommonServerDataTable::Current().Slot(event.key).SpecEventReward,
                               Local().IsFreeSpin ? PrizeTable::DailyFreeSpin : PrizeTable::OtherSpins, Random());
  // Nothing has been locked or charged yet, so a table without a prize to draw costs the player
  // nothing.
  if (!prize) return LogWarning("The slot machine has no prizes to draw");
  spinLock = Input().Lock();
  SoundSFX::Play(SFXIndex::SlotGameStart);
  // The symbols follow from the prize already drawn; the reels have no say in what is won.
  const auto symbols = ReelSymbolsFor(*prize, CosmeticRandom());
  for (size_t i = 0; i < symbols.size(); ++i) slotGameReels[i]->StartSpin(symbols[i]);
  for (const PayTableItem& row : listPayTables) row.highlight->SetActive(false);
  // The price, the prize and the spin are stored together, so that a game that ends while the reels turn loses none.
  const Preferences::Batch priceAndPrizeTogether(Prefs());
  // Pay goes before Award, which takes the balance after the price as its starting point. The
  // batch covers the prize only if ShowResult reaches Award before its first wait, so no co_await
  // may be put ahead of that call.
  Pay(cost, *prize);
  Start(ShowResult(*prize, cost > 0));
}

void PopupSlotGame::Pay(int cost, RewardItemData prize) {
  if (cost <= 0) return;
  PlayerDataManager& player = PlayerDataManager::Instance();
  player.DecreaseCoin(cost);
  // The coins are already gone here, so the earlier balance is rebuilt by adding the cost: a price
  // of 30 taken from 100 is reported as 100 and 70.
  AppEventManager::Instance().SendAppEventCoinConsumed(cost, 0, player.Coin + cost, player.Coin, event.spinCategory,
                                                       fmt::format("HalloweenSlot : {}", PrizeName(prize.item_index)),
                                                       prize.value);
}

// A coroutine that spans many frames. The secret lives in its frame, so what Award granted is
// still at hand for Unveil once the reels rest.
Routine PopupSlotGame::ShowResult(RewardItemData prize, bool paid) {
  SecretPrize secret;
  Award(prize, paid, secret);
  for (const Ref<SlotGameReel>& reel : slotGameReels) {
    // StopSpin eases for this same .8 seconds, so a reel comes to rest about when the next begins
    // to slow. The third starts to slow at 2.4 seconds and rests near 3.2, after the others, so
    // waiting for the last reel is enough.
    co_await Seconds(SlotGameReel::STOP_IMPEDENCE_DELAY_TIME);
    reel->StopSpin();
  }
  co_await Until([this] { return slotGameReels.back()->isResult; });
  co_await Seconds(.2f);

  LightPayRow(prize);
  ObjReelMatchEffect->SetActive(true);
  SoundSFX::Play(SFXIndex::SlotGameReward);
  co_await Seconds(.6f);
  ObjReelMatchEffect->SetActive(false);
  // Award has already moved the gauge, so equality means that this very spin filled it; a lucky
  // spin would have set it back to 1.
  if (LuckyGauge() == MAX_LUCKY_GAUGE) SoundSFX::Play(SFXIndex::SlotGameLuckySlot);
  secret.Unveil(true);
  ShowPrize(prize);
  co_await Seconds(.4f);
  spinLock.reset();
}

// A prize that the table has no row for lights again the row of the last one that had.
void PopupSlotGame::LightPayRow(RewardItemData prize) {
  if (const std::optional<size_t> won = SaintPatrickPayRow(prize)) tableIdx = won;
  // An empty tableIdx equals no row. On the Halloween machine listPayTables is empty, so this
  // lights nothing there.
  for (const auto& [row, highlight] : listPayTables) highlight->SetActive(row == tableIdx);
}

void PopupSlotGame::Award(RewardItemData prize, bool paid, SecretPrize& secret) {
  PlayerDataManager& player = PlayerDataManager::Instance();
  const int before = player.Coin;
  secret.Grant(prize, IsHalloween() ? ItemEarnedBy::HalloweenEvent : ItemEarnedBy::SaintPatickEvent, 1);
  if (IsHalloween()) {
    AppEventManager::Instance().SendAppEventHalloweenSlot(
        before, player.Coin, popupData ? eHalloweenSlotAccessed::ICON : eHalloweenSlotAccessed::AUTOMATIC,
        prize.item_index, prize.value, paid ? eHalloweenSpinType::Coin : eHalloweenSpinType::Free);
  }
  // The spin that uses up a full gauge counts as the first step of the next round, hence 1 and not
  // 0.
  LuckyGauge() = LuckyGauge() >= MAX_LUCKY_GAUGE ? 1 : LuckyGauge() + 1;
  IsHalloween() ? player.SaveSlotGameData() : player.SaveSaintSlotGameData();
  // Spin has already read this flag to choose the prize table. Cleared before the draw, it would
  // send the daily spin to OtherSpins.
  if (Local().IsFreeSpin) Local().UpdateFreeSpin(false);
}

PopupSlotSale::PopupSlotSale(eEventKey key) : key(key) {
  const auto large =
      key == eEventKey::HALLOWEEN ? StoreProductType::Halloween_package_1 : StoreProductType::SaintPatrick_package_1;
  // In both families the first package is the large one and the second the small one, so a player
  // who has not paid gets the member one place on, such as Halloween_package_2.
  order = Order::For(large + (PlayerDataManager::Instance().IsPayUser() ? 0 : 1));
  UseClosingByBlocker = false;
  IsCloseEvent = true;
}

void PopupSlotSale::OnPurchaseSuccess() {
  // After a first purchase ever the sale stays on, so that the large pack can follow the same day.
  if (PlayerDataManager::Instance().PayCount != 1) CommonUserLocalData::Current().Slot(key).UpdateSpecialShop();
  // Closing is handed to the coin effect as its callback instead of being done here.
  UIManager::Instance().ShowGetCoinEffect(*node.Find("Goods"), {0, 0}, Bind(*this, &PopupSlotSale::OnEventClose),
                                          order.goods.coinValue);
}

}  // namespace plosk
