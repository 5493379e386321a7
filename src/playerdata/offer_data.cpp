/*
 * Works out when the next special offer is due and which one it is, and keeps the three numbers
 * behind that in a single stored text.
 */
#include "playerdata/offer_data.hpp"

#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"

namespace plosk {
namespace {

constexpr std::string_view OFFERDATA = "OfferData";
constexpr int CONDITION_OFFER_1_MINLEVEL = 100;
constexpr int SUCCESS_LEVEL_TERM = 20;
constexpr int FAIL_LEVEL_TERM = 30;

}  // namespace

void OfferData::Init() {
  // "2_40_0_" means offer 2, shown at level 40, not bought. A missing or damaged text leaves the
  // defaults, as nothing is assigned before all checks have passed.
  const auto fields = Split(Prefs().GetString(OFFERDATA), '_');
  if (fields.size() < 3) return;
  const auto id = ParseInt(fields[0]), level = ParseInt(fields[1]), bought = ParseInt(fields[2]);
  if (!id || !level || !bought || *id < 0 || *id > MAXOFFERINDEX) return;
  PurchaseOfferId = *id;
  LevelOfferAppear = *level;
  IsPurchase = *bought;
}

bool OfferData::IsActiveOffer(int level) const {
  // An offer shown at level 40 is followed by the next from level 60 if it was bought, otherwise
  // from level 70.
  return LevelOfferAppear == -1 || level - (IsPurchase == 1 ? SUCCESS_LEVEL_TERM : FAIL_LEVEL_TERM) >= LevelOfferAppear;
}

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

}  // namespace plosk
