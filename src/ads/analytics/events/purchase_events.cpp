/*
 * Reports coin purchases and the funnel of steps that leads to them. A completed purchase goes
 * through SendPurchaseEvents, which sends the whole set in a fixed order from one report. The
 * funnel senders share a timestamp in m_TempBox: showing the popup starts it, and clicking,
 * cancelling and confirming each restart it, which lets the time between steps be measured.
 * Helpers supply the offer, product and popup parameters, so the events describe the same purchase
 * with the same keys.
 */
#include "ads/analytics/events/catalogue.hpp"

namespace plosk {

namespace {

int CoinBalance() { return PlayerDataManager::Instance().Coin; }
// Depends on the player data not yet counting the current purchase. Once the user is marked as
// paying, this is false and the purchase is no longer reported as the first.
bool IsFirstPurchase() { return !PlayerDataManager::Instance().IsPayUser(); }

AppEventParameters Offer(int userCoinBefore, int listIndexByPosition, float priceDollar) {
  return {{"PLAYER_COIN_BALANCE_BEFORE_EVENT", userCoinBefore},
          {"POSITION_IN_THE_LIST", listIndexByPosition},
          {"PRICE_IN_DOLLAR", priceDollar}};
}

// Reads the product type from the box and not from an argument, so coinProductType must be set
// before an event that uses this is built.
AppEventParameters Goods(int getCoin) {
  return {{"HOW_MANY_COINS", getCoin},
          {"PRODUCT_TYPE", AppEventManager::GetLogTypeString(NameOf(AppEventManager::m_TempBox.coinProductType))}};
}

// Base for the steps after the popup is shown. It leaves out the coin balance among the common
// parameters, because Offer adds it under the same key.
AppEvent FunnelEvent(std::string name, PurchaseTypeOfPopup popupType) {
  return {.name = std::move(name),
          .own = {{"TYPE_OF_POPUP", AppEventManager::GetLogTypeString(NameOf(popupType))}},
          .common = {WHERE, NEEDED_COINS_FOR_WHAT, PLATFORM, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL,
                     PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_LEVEL_HIGHEST_PLAYABLE, SESSION_TIME_IN_SECONDS}};
}

}  // namespace

// Sends everything that belongs to one completed purchase. It must run before the player is marked
// as a paying user, or the first purchase event is skipped and the others answer no to
// IS_FIRST_TIME_PURCHASE.
void AppEventManager::SendPurchaseEvents(const PurchaseReport& purchase) {
  // The names are bound by position, so they have to follow the member order of PurchaseReport.
  // Swapping two members of the same type there would compile and silently swap the values here.
  const auto& [popup, product, gid, before, coins, position, price, iid, earnedBy, where] = purchase;
  // Has to come before the senders below, since Goods reads it; otherwise they would report the
  // product of the previous purchase.
  m_TempBox.coinProductType = product;
  SendAppEventCoinPurchased(gid, before, coins, position, price, where);
  SendAppEventPurchased(before, coins, position, price);
  // The balance afterwards is calculated, not read: 100 before and 50 bought give 150, whether or
  // not the player data has been credited yet.
  SendAppEventCoinEarned(gid, before, coins, before + coins, earnedBy);
  if (IsFirstPurchase()) SendAppEventFirstTimePurchase(gid, before, coins, position, price, iid);
  // The elapsed seconds are an argument and so are taken before the call, in which SendFunnelStep
  // restarts the clock.
  SendAppEventPurchaseFunnelConfirmed(popup, before, position, price, m_TempBox.SecondsSinceFunnelStep());
}

void AppEventManager::SendAppEventCoinPurchased(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                float priceDollar, std::optional<CoinCategory> where) {
  AppEvent event{.name = "COIN_PURCHASED_M",
                 .valueToSum = getCoin,
                 .own = {{"IS_FIRST_TIME_PURCHASE", GetYesOrNo(IsFirstPurchase())}},
                 .gid = gid,
                 .level = {LEVEL_NUMBER},
                 .common = {TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLAYER_LIFE_REMAINS, PLAYER_TOTAL_SPENT_IN_DOLLAR,
                            PLAYER_TOTAL_PURCHASE_COUNT, PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_DAYS_SINCE_LAST_PURCHASE,
                            PLAYER_LEVEL_HIGHEST_PLAYABLE, NEEDED_COINS_FOR_WHAT, SESSION_TIME_IN_SECONDS,
                            SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL}};
  // WHERE comes from one source: the caller's category if there is one, otherwise the common
  // parameter. Listing it in both places would give the event two values for one key.
  if (where) {
    event.own["WHERE"] = GetCoinCategroyString(*where);
  } else {
    event.common.push_back(WHERE);
  }
  SendAppEvent(event.With(Offer(userCoinBefore, listIndexByPosition, priceDollar)).With(Goods(getCoin)));
}

// The revenue event: it sums the price in dollars, where SendAppEventCoinPurchased sums the coins.
// It has no gid and so no level parameters.
void AppEventManager::SendAppEventPurchased(int userCoinBefore, int getCoin, int listIndexByPosition,
                                            float priceDollar) {
  AppEvent event{.name = "PURCHASES_M",
                 .valueToSum = priceDollar,
                 .own = {{"IS_FIRST_TIME_PURCHASE", GetYesOrNo(IsFirstPurchase())}},
                 .common = {PLAYER_TOTAL_SPENT_IN_DOLLAR, PLAYER_TOTAL_PURCHASE_COUNT,
                            PLAYER_DAYS_SINCE_LAST_SESSION_END, PLAYER_DAYS_SINCE_LAST_PURCHASE,
                            PLAYER_LEVEL_HIGHEST_PLAYABLE, NEEDED_COINS_FOR_WHAT, WHERE, PLATFORM}};
  SendAppEvent(event.With(Offer(userCoinBefore, listIndexByPosition, priceDollar)).With(Goods(getCoin)));
}

void AppEventManager::SendAppEventFirstTimePurchase(int gid, int userCoinBefore, int getCoin, int listIndexByPosition,
                                                    float priceDollar, int iid) {
  AppEvent event{.name = "FIRST_TIME_PURCHASE_M",
                 .valueToSum = GetDurationAfterAccountCreated(),
                 .own = {{"PRODUCT_ID_INTERNAL", std::to_string(iid)}},
                 .gid = gid,
                 .level = {LEVEL_NUMBER},
                 .common = {TIME_STAMP_DAY, TIME_STAMP_TIME_IN_A_DAY, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL,
                            PLAYER_DAYS_SINCE_LAST_LOGIN, PLAYER_DATE_OF_INSTALL, PLAYER_LEVEL_HIGHEST_PLAYABLE,
                            NEEDED_COINS_FOR_WHAT, WHERE, SESSION_TIME_IN_SECONDS, SESSION_COUNT_PLAY,
                            SESSION_COUNT_CLEAR, SESSION_COUNT_FAIL}};
  SendAppEvent(event.With(Offer(userCoinBefore, listIndexByPosition, priceDollar)).With(Goods(getCoin)));
}

void AppEventManager::SendAppEventPurchaseFunnelPopupShown(PurchaseTypeOfPopup popupType) {
  // Starts the funnel clock; the time to the next step is counted from here.
  m_TempBox.PurchaseFunnelStepElapsedTime = Clock().Now();
  SendAppEvent({.name = "PURCHASE_FUNNEL_POPUP_SHOWN_M_1",
                .own = {{"TYPE_OF_POPUP", Label(popupType)}},
                .common = {PLAYER_COIN_BALANCE_BEFORE_EVENT, WHERE, NEEDED_COINS_FOR_WHAT, PLATFORM, TIME_STAMP_DAY,
                           TIME_STAMP_TIME_IN_A_DAY, PLAYER_LIFE_REMAINS, PLAYER_DAYS_SINCE_INSTALL,
                           PLAYER_DAYS_SINCE_LAST_PURCHASE, PLAYER_LEVEL_HIGHEST_PLAYABLE}});
}

// Shared end of the click, cancel and confirm steps. The seconds must be measured by the caller
// beforehand, because the clock is restarted on entry so that the following step counts from this
// one.
void AppEventManager::SendFunnelStep(std::string name, PurchaseTypeOfPopup popupType, int userCoinBefore,
                                     int listIndexByPosition, float priceDollar, int seconds) {
  m_TempBox.PurchaseFunnelStepElapsedTime = Clock().Now();
  SendAppEvent(FunnelEvent(std::move(name), popupType)
                   .With(Offer(userCoinBefore, listIndexByPosition, priceDollar))
                   .With({{"TIME_ELAPSED_SINCE_LAST_STEP_IN_SEC", seconds}}));
}

// No coins have changed hands at this step, so the current balance serves as the balance before
// the event. The same holds for a cancelled purchase.
void AppEventManager::SendAppEventPurchaseFunnelButtonClicked(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                              float priceDollar, int popupOpenDurationTimeSec) {
  SendFunnelStep("PURCHASE_FUNNEL_BUTTON_CLICKED_M_1", popupType, CoinBalance(), listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

void AppEventManager::SendAppEventPurchaseFunnelCanceled(PurchaseTypeOfPopup popupType, int listIndexByPosition,
                                                         float priceDollar, int popupOpenDurationTimeSec) {
  SendFunnelStep("PURCHASE_FUNNEL_CANCELED_M_1", popupType, CoinBalance(), listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

// Takes the balance from the caller, as the current one may already include the coins just bought.
void AppEventManager::SendAppEventPurchaseFunnelConfirmed(PurchaseTypeOfPopup popupType, int userCoinBefore,
                                                          int listIndexByPosition, float priceDollar,
                                                          int popupOpenDurationTimeSec) {
  SendFunnelStep("PURCHASE_FUNNEL_CONFIRMED_M_1", popupType, userCoinBefore, listIndexByPosition, priceDollar,
                 popupOpenDurationTimeSec);
}

// Sent with the furthest step the player reached. It does not touch the funnel clock, and its time
// counts from the opening of the popup, not from the last step.
void AppEventManager::SendAppEventPurchaseFunnelConversionRate(PurchaseTypeOfPopup popupType, PurchaseReachedStep step,
                                                               int userCoinBefore, int listIndexByPosition,
                                                               float priceDollar, int popupOpenDurationTimeSec) {
  AppEvent event = FunnelEvent("PURCHASE_FUNNEL_CONVERSION_RATE_M_1", popupType);
  // 1 for a completed purchase and 0 for any earlier step, so the average over all events is the
  // conversion rate.
  event.valueToSum = step == PurchaseReachedStep::Purchased ? 1 : 0;
  SendAppEvent(event.With(Offer(userCoinBefore, listIndexByPosition, priceDollar))
                   .With({{"PURCHASE_STEP_REACHED", fmt::format("{}. {}", ToInt(step) + 1, Label(step))},
                          {"TIME_ELAPSED_SINCE_POPUP_OPENED", popupOpenDurationTimeSec}}));
}

}  // namespace plosk
