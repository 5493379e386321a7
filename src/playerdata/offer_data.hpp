#pragma once

namespace plosk {

// Where the player stands in the round of three special offers.
class OfferData {
 public:
  static constexpr int MAXOFFERINDEX = 3;

  void Init();
  // Whether enough levels have passed since the last offer.
  bool IsActiveOffer(int level) const;
  // Chooses the offer that is shown at this level.
  void SetOffer(int level);
  void SetBuyOffer(bool bought) { IsPurchase = bought; }
  void SaveOfferData() const;

  // From 1; 0 before the first.
  int PurchaseOfferId = 0;
  int LevelOfferAppear = -1;
  // Whether the last one was bought; -1 until it is known.
  int IsPurchase = -1;
};

}  // namespace plosk
