/*
 * Names the values that describe how coins are used and how a purchase came about. The level
 * popups show the two ways they travel. A CoinCategory is put in AppEventManager's m_TempBox or
 * passed straight to a coin event, and a PurchaseTypeOfPopup is handed to a shop row along with
 * its product.
 */
#pragma once

#include "engine/core/named_enum.hpp"

// Analytics makes its labels from these names, so their spelling is fixed.

namespace plosk {

// What coins were wanted or spent for.
PLOSK_ENUM(CoinCategory, Null, InGameItem, Life, Move, DailySpin, PlayBonusGame, EventPopup, AutomaticPopup, PreBooster,
           DailyBonusLevel, RandomBox, BonusBox, CommonEventPack, SeasonSpinEvent, Halloween_Slot, Halloween_Event,
           SaintPatrick_Slot, SaintPatrick_Event);

// The same offer can be spelled differently in PurchaseTypeOfPopup: BoosterPackCoin9 here is
// BoosterCoin9Pack there, and StepSalePack_1 to StepSalePack_5 face a single StepSalePackage. So a
// name can't be carried from one enum to the other by its text.
PLOSK_ENUM(CoinPurchasedProductType, Regular_Coin_Pack, Starter_Pack_1, Cohort_Sale_Pack, Cohort_Bonus_Item_Pack,
           Unlimited_Life_Pack, Buyback_Pack, Ingame_Item_Pack, Push__x__1_More_Expensive_Proposal,
           Push__x__1_More_Ingame_Item_Pack, Push__x__1_Regular_Coin_Pack, Double_Coin_Pack, Step_Double_Coin_Pack,
           Super_Sale_Coin_Pack, BoosterPackBomb, BoosterPackHammer, BoosterPackHBomb, BoosterPackVBomb,
           BoosterPackBomb2, BoosterPackCoin9, BoosterSeasonalEventPack1, BoosterSeasonalEventPack2,
           PeriodEventSeasonalEventPack, Candy_Bundle, Plosk_Bundle, Sweet_Bundle, VIP_Bundle, VVIP_Bundle, NoAdsPack,
           StepSalePack_1, StepSalePack_2, StepSalePack_3, StepSalePack_4, StepSalePack_5, PiggyBankPack,
           Special_Offer1, Special_Offer2, Special_Offer3, HalloweenEventPack_1, HalloweenEventPack_2, SaintEventPack_1,
           SaintEventPack_2, Etc);

// The sale popup that a purchase went through.
PLOSK_ENUM(PurchaseTypeOfPopup, Regual_Coin_Store, Starter_Pack_Popup, Cohort_Sale_Popup__x__2nd_Purchase,
           Unlimited_Life_Pack, Buyback_Pack, Ingame_Item_Pack, Push__x__1_More_Expensive_Proposal,
           Push__x__1_More_Ingame_Item_Pack, Push__x__1_Regular_Coin_Store, Double_Coin_Store, Step_Double_Coin_Store,
           BoosterPackBomb, BoosterPackHammer, BoosterPackHBomb, BoosterPackVBomb, BoosterPackBomb2, BoosterCoin9Pack,
           BoosterSeasonalEventPack1, BoosterSeasonalEventPack2, PeriodEventSeasonalEventPack, NoAdsPack,
           StepSalePackage, PiggyBankPack, GameOver, Special_Offer1, Special_Offer2, Special_Offer3, HalloweenOffer1,
           HalloweenOffer2, SaintPatrickOffer1, SaintPatrickOffer2, Others);

// Listed in the order a purchase goes through them.
PLOSK_ENUM(PurchaseReachedStep, PopupOpened, ClickedPurchaseButton, Purchased);

}  // namespace plosk
