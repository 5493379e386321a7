/*
 * Runs the popups that sell the starter, special and booster packs, and the starter pack's icon.
 * Each constructor fills in the order that the shared sale popup sells, and the overrides add what
 * differs: a countdown, a question before leaving, or a shop that opens afterwards. The starter
 * popup and the icon read the same saved window, so their clocks agree.
 */
#include "economy/offers/offer_popups.hpp"

#include "ads/analytics/app_event_manager.hpp"
#include "economy/booster_shop/popup_in_game_item_store.hpp"
#include "economy/economy_widgets.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/offer_data.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/start_pack_data.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

const StartPackData& StarterWindow() { return *PlayerDataManager::Instance().GetData<StartPackData>(); }

// The category is shared static state that an earlier visit to the coin shop may have left set, so
// each sale clears it before it starts.
void ForgetWhatCoinsWereFor() { AppEventManager::m_TempBox.coinCategory = CoinCategory::Null; }

// Ordinary packs map one to one onto products, in the same order in both enums. Seasonal packs
// share two products in turn: offsets 0 and 2 from ChristmasPack_1 give the first, 1 and 3 the
// second. A new seasonal pack must keep to this alternation.
StoreProductType ProductOf(BoosterPackType type) {
  const int index = ToInt(type), firstSeasonal = ToInt(BoosterPackType::ChristmasPack_1);
  if (index < firstSeasonal) return StoreProductType::BoosterPackBomb + index;
  return StoreProductType::BoosterSeasonalEventPack1 + (index - firstSeasonal) % 2;
}

}  // namespace

void PopupStarterPack::OnPopupStart() {
  ForgetWhatCoinsWereFor();
  SalePopup::OnPopupStart();
}

void PopupStarterPack::OnUpdate() {
  SalePopup::OnUpdate();
  const double left = StarterWindow().RemainTime;
  textRemainTime->Set(widgets::HoursMinutesSeconds(left));
  // The popup closes itself when time runs out, but waits while a modal loading screen is up.
  if (left <= 0 && !UIManager::Instance().IsModalLoading) OnEventClose();
}

PopupSpecialOffer::PopupSpecialOffer(int offerId) {
  // Offers count from 1, hence the subtraction: offer 1 is SpecialOffer_1 itself.
  order = Order::For(StoreProductType::SpecialOffer_1 + (offerId - 1));
  UseClosingByBlocker = false;
}

void PopupSpecialOffer::OnPopupStart() {
  ForgetWhatCoinsWereFor();
  SalePopup::OnPopupStart();
}

void PopupSpecialOffer::OnPressYesOrNo() {
  // Closing the question and answering No share one action, which goes on to OnEventClose and so
  // records the outcome.
  const Action leave = Bind(*this, &PopupSpecialOffer::OnEventClose);
  PopupManager::Instance().OpenCommonCustomPopup(PopupType::PopupCommonCustom, "", Localized("PURCHASE_POPUP_DESC"),
                                                 Localized("PURCHASE_POPUP_BTN_1"), Localized("COMMON_NO"),
                                                 {.onClose = leave, .onNegative = leave, .enableOverlapPopup = true});
}

void PopupSpecialOffer::OnEventClose() {
  OfferData& offer = *PlayerDataManager::Instance().offerData;
  // The outcome is saved before the popup closes. It decides whether the next offer waits 20
  // levels or 30, and whether it is a new one.
  offer.SetBuyOffer(purchaseReachedStep == PurchaseReachedStep::Purchased);
  offer.SaveOfferData();
  SalePopup::OnEventClose();
}

PopupBoosterPack::PopupBoosterPack(BoosterPackType type) {
  order = Order::For(ProductOf(type));
  order.boosterPack = type;
}

void PopupBoosterPack::OnPopupStart() {
  ForgetWhatCoinsWereFor();
  SalePopup::OnPopupStart();
}

void PopupBoosterPack::OnEventClose() {
  SalePopup::OnEventClose();
  // Packs with no items besides their coins end here, as front() needs at least one. For the
  // others the booster store opens on the pack's first item once the popup has closed.
  if (order.goods.listRewardItemDatas.empty()) return;
  const ServerItemIndex booster = order.goods.listRewardItemDatas.front().item_index;
  PopupInGameItemStore::OpenFor(ServerDataTable::GetBoosterTypeFromServerItemIndex(booster));
}

bool PopupBoosterPack::IsBought(BoosterPackType type) {
  return Prefs().GetInt(fmt::format("BuyBoosterV2{}", NameOf(type))) != 0;
}

bool PopupBoosterPack::OpenSeasonPack(PeriodEvent season) {
  struct Pack {
    PeriodEvent season;
    BoosterPackType type;
    PopupType popup;
  };
  // The order of the rows matters: within a season, the first pack not yet bought wins.
  constexpr Pack kPacks[] = {
      {PeriodEvent::Christmas, BoosterPackType::ChristmasPack_1, PopupType::PopupBoosterChristmasPack1},
      {PeriodEvent::Christmas, BoosterPackType::ChristmasPack_2, PopupType::PopupBoosterChristmasPack2},
      {PeriodEvent::Valentine, BoosterPackType::ValentinePack_1, PopupType::PopupBoosterValentinePack1},
      {PeriodEvent::Valentine, BoosterPackType::ValentinePack_2, PopupType::PopupBoosterValentinePack2}};
  for (const Pack& pack : kPacks) {
    if (pack.season != season || IsBought(pack.type)) continue;
    PopupManager::Instance().Open(pack.popup,
                                  {.enableBackCloseButton = true, .onClose = OpenCoinShop, .enableOverlapPopup = true});
    return true;
  }
  return false;
}

void PopupBoosterPack::OpenCoinShop() {
  // Set before the shop opens, so that coins bought there are put down to the season event.
  AppEventManager::m_TempBox.coinCategory = CoinCategory::SeasonSpinEvent;
  PopupManager::Instance().StarterPackCloseEventAfterShopCoinButtonPress();
}

UIIconStarterPack::UIIconStarterPack() {
  node.SetSize({96, 116}).Add<Button>().OnClick(*this, [] {
    PopupManager::Instance().Open(PopupType::PopupStarterPack,
                                  {.enableBackCloseButton = true, .enableOverlapPopup = true});
  });
  widgets::Sway(AddImage(node, "shop/gift_starter", {.at = {0, 12}, .size = {96, 0}}).node);
  txtremainTime = widgets::IconCountdown(node);
}

Routine UIIconStarterPack::KeepShown(Ref<UIIconStarterPack> icon) {
  // The reference turns false once the icon is destroyed, which ends the loop. It is tested after
  // each wait and before the icon is touched.
  for (; icon; co_await Seconds(.1f)) {
    icon->node.SetActive(StarterWindow().IsOnSale());
    icon->txtremainTime->Set(widgets::HoursMinutesSeconds(StarterWindow().RemainTime));
  }
}

}  // namespace plosk
