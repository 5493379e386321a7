#pragma once

#include <functional>
#include <string>

namespace plosk {

struct BidRequest {
  enum class Kind { Banner, Interstitial, Video };

  Kind kind;
  std::string slotId;
  int width = 0;
  int height = 0;
};

// A bidder that is asked before the mediation service loads, and whose bids are handed on to it.
class IHeaderBidder {
 public:
  // `answer` is the bid, or else the error.
  using BidHandler = std::function<void(bool success, const std::string& answer)>;

  virtual ~IHeaderBidder() = default;
  virtual void Initialize(const std::string& appId) = 0;
  // Answers once, on a later frame. A new request for a slot ends the one before it.
  virtual void RequestBid(const BidRequest& request, BidHandler onAnswer) = 0;
};

// A bidder that the mediation service asks by itself. It only needs to know the application.
class IMediatedBidder {
 public:
  virtual ~IMediatedBidder() = default;
  virtual void SetApplicationInfo(const std::string& storeUrl, const std::string& publisherUrl, bool isPaid) = 0;
};

}  // namespace plosk
