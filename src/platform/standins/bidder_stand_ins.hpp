#pragma once

#include <map>

#include "engine/scene.hpp"
#include "platform/header_bidding.hpp"

namespace plosk {

// Both bidders. The setting "ads.bids" says whether a request gets a bid or an error.
class BidderStandIns : public Component, public IHeaderBidder, public IMediatedBidder {
 public:
  void Initialize(const std::string& appId) override;
  void RequestBid(const BidRequest& request, BidHandler onAnswer) override;
  void SetApplicationInfo(const std::string& storeUrl, const std::string& publisherUrl, bool isPaid) override;

 private:
  std::map<std::string, RoutineHandle> requestsBySlot;
};

}  // namespace plosk
