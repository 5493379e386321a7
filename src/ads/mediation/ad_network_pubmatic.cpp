/*
 * Gives the mediated bidder the game's store address and the publisher's address from the
 * settings, and declares the game as not paid.
 */
#include "ads/mediation/ad_network_pubmatic.hpp"

#include "engine/services/settings.hpp"
#include "platform/header_bidding.hpp"
#include "platform/platform.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

void AdNetworkPubmatic::Initialize() {
  Platform::Get<IMediatedBidder>().SetApplicationInfo(UIManager::StoreURL(), Settings().String("bidding.publisherUrl"),
                                                      /*isPaid=*/false);
}

}  // namespace plosk
