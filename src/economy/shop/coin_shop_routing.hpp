#pragma once

namespace plosk {

// Sets the economy's choice of shop or offer as the one the coin bar and the popups ask.
void RegisterCoinShopRouting();

}  // namespace plosk
