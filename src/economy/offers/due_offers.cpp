/*
 * Chooses the offer a player is due, either the timed starter pack or a special offer after
 * losses, from saved progress and purchases. Both functions may change that saved state as they
 * answer, so ask only when the result can be shown.
 */
#include "economy/offers/due_offers.hpp"

#include "economy/store/iap_manager.hpp"
#include "playerdata/offer_data.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/start_pack_data.hpp"
#include "playerdata/tables/server_data_table.hpp"

namespace plosk {
namespace {

constexpr int kLossesForAnOffer = 4;

}  // namespace

bool TakeDueStarterPack() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  if (player.IsPayUser() || player.CurrentLevelNo < ServerDataTable::Instance().StarterPackViewLevel ||
      !IAPManager::Instance().AvailableToPurchaseProduct(StoreProductType::StarterPack))
    return false;
  StartPackData& pack = *player.GetData<StartPackData>();
  // The window starts on the first call that gets past the checks above; later calls only read
  // whether it is still running.
  if (pack.IsFirstOpen()) pack.FirstOpen();
  return pack.IsOpenStartPackTime();
}

PopupType TakeDueSpecialOffer() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const StartPackData& starter = *player.GetData<StartPackData>();
  OfferData& offer = *player.offerData;
  // A streak is counted only on the highest open level, so that is where a streak stored by an older game was earned.
  const int level = player.lastPlayedLevel >= 1 ? player.lastPlayedLevel : player.CurrentLevelNo;
  // A starter pack that is still open and not bought holds the special offer back, whatever the
  // losses.
  if (player.lastLevelStreakFailCount < kLossesForAnOffer || (starter.IsOpenStartPackTime() && !starter.IsBuy) ||
      !offer.IsActiveOffer(level))
    return PopupType::PopupNone;
  offer.SetOffer(level);
  if (offer.PurchaseOfferId == 0) return PopupType::PopupNone;
  return static_cast<PopupType>(ToInt(PopupType::PopupSpecialOffer_1) + offer.PurchaseOfferId - 1);
}

}  // namespace plosk
