/*
 * Keeps the special offer's number, the level where it last appeared and whether it was bought in
 * one preference string, and works out from them when the next offer is due and which one it is.
 */
#include "economy/offers/offer_data.hpp"

#include "economy/offers/start_pack_data.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {
namespace {

constexpr std::string_view OFFERDATA = "OfferData";
constexpr int CONDITION_OFFER_1_MINLEVEL = 100;
constexpr int SUCCESS_LEVEL_TERM = 20;
constexpr int FAIL_LEVEL_TERM = 30;
constexpr int kLossesForAnOffer = 4;

}  // namespace

// Nothing is assigned until every check has passed, so a missing, short or malformed string leaves
// all three defaults as they were.
void OfferData::Init() {
  const auto fields = Split(Prefs().GetString(OFFERDATA), '_');
  if (fields.size() < 3) return;
  const auto id = ParseInt(fields[0]), level = ParseInt(fields[1]), bought = ParseInt(fields[2]);
  if (!id || !level || !bought || *id < 0 || *id > MAXOFFERINDEX) return;
  PurchaseOfferId = *id;
  LevelOfferAppear = *level;
  IsPurchase = *bought;
}

// A level of -1 means that no offer has appeared yet. After one at level 100, the next is due from
// level 120 if it was bought, and from 130 if not.
bool OfferData::IsActiveOffer(int level) const {
  return LevelOfferAppear == -1 || level - (IsPurchase == 1 ? SUCCESS_LEVEL_TERM : FAIL_LEVEL_TERM) >= LevelOfferAppear;
}

// A bought offer gives way to the next one, up to MAXOFFERINDEX. An unbought one comes back under
// the same number, with only its level moved on.
void OfferData::SetOffer(int level) {
  if (IsPurchase == 1) {
    PurchaseOfferId = std::min(PurchaseOfferId + 1, MAXOFFERINDEX);
  } else if (LevelOfferAppear == -1) {
    PurchaseOfferId = level < CONDITION_OFFER_1_MINLEVEL ? 2 : 1;
  }
  LevelOfferAppear = level;
  SaveOfferData();
}

void OfferData::SaveOfferData() const {
  Prefs().SetString(OFFERDATA, fmt::format("{}_{}_{}_", PurchaseOfferId, LevelOfferAppear, IsPurchase));
  Prefs().Save();
}

PopupType TakeDueSpecialOffer() {
  const PlayerDataManager& player = PlayerDataManager::Instance();
  const StartPackData& starter = *player.GetData<StartPackData>();
  OfferData& offer = *player.offerData;
  // A streak is counted only on the highest open level, so that is where a streak stored by an older game was earned.
  const int level = player.lastPlayedLevel >= 1 ? player.lastPlayedLevel : player.CurrentLevelNo;
  if (player.lastLevelStreakFailCount < kLossesForAnOffer || (starter.IsOpenStartPackTime() && !starter.IsBuy) ||
      !offer.IsActiveOffer(level))
    return PopupType::PopupNone;
  offer.SetOffer(level);
  if (offer.PurchaseOfferId == 0) return PopupType::PopupNone;
  // Offer 1 is PopupSpecialOffer_1 itself, so the enum values of these popups must follow one
  // another in order.
  return static_cast<PopupType>(ToInt(PopupType::PopupSpecialOffer_1) + offer.PurchaseOfferId - 1);
}

}  // namespace plosk
