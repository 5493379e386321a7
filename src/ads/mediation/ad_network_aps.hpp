#pragma once

#include <set>

#include "platform/ad_mediation.hpp"
#include "platform/header_bidding.hpp"

namespace plosk {

// Asks the header bidder for a bid on each format, hands the bid or its error to the mediation unit, and has that unit
// loaded. A full-screen slot is bid on once a run; later requests only load.
class AdNetworkAPS : public Object {
 public:
  AdNetworkAPS(IAdMediation& mediation, IHeaderBidder& bidder) : mediation(mediation), bidder(bidder) {}

  void Initialize();
  void RequestBanner();
  void RequestInterstitial();
  void RequestVideoInterstitial();
  void RequestRewardedVideo();

 private:
  void BidOnce(AdType adType, const BidRequest& request);
  void Bid(AdType adType, const BidRequest& request);

  IAdMediation& mediation;
  IHeaderBidder& bidder;
  std::set<std::string> slotsBidOn;
};

}  // namespace plosk
