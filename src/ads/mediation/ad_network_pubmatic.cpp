#include "ads/mediation/ad_network_pubmatic.hpp"

#include "engine/services/http.hpp"
#include "engine/services/settings.hpp"
#include "platform/header_bidding.hpp"
#include "platform/platform.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {

void AdNetworkPubmatic::Initialize() {
  Platform::Get<IMediatedBidder>().SetApplicationInfo(GetStoreURL(), Settings().String("bidding.publisherUrl"),
                                                      /*isPaid=*/false);
}

std::string AdNetworkPubmatic::GetStoreURL() {
  return WithQuery(Settings().String("store.pageUrl"), {{"id", PloskGameSettings::BundleName}});
}

}  // namespace plosk
