/*
 * Logs the bidders' calls and answers bid requests from a setting, with one pending answer per
 * slot.
 */
#include "platform/standins/bidder_stand_ins.hpp"

#include "engine/services/settings.hpp"
#include "platform/standins/event_log.hpp"

namespace plosk {

void BidderStandIns::Initialize(const std::string& /*appId*/) { EventLog::Record("bidder", "initialize"); }

void BidderStandIns::RequestBid(const BidRequest& request, BidHandler onAnswer) {
  EventLog::Record("bidder", "request", {{"width", request.width}, {"height", request.height}});
  // Ends the slot's earlier request, so that its handler is not called as well.
  requestsBySlot[request.slotId].Stop();
  // The delay of 0 still puts the answer off to a routine, as callers may not expect it inside
  // RequestBid. The setting is read only then.
  requestsBySlot[request.slotId] = After(0, [onAnswer] {
    const bool bids = Settings().Bool("ads.bids");
    Invoke(onAnswer, bids, bids ? "test bid" : "no bid");
  });
}

void BidderStandIns::SetApplicationInfo(const std::string& storeUrl, const std::string& publisherUrl, bool isPaid) {
  EventLog::Record("bidder", "application", {{"store", storeUrl}, {"publisher", publisherUrl}, {"paid", isPaid}});
}

}  // namespace plosk
