// The answers of the promotion servers: the cross-promotion server's session and ad requests, the maker's featured
// title, and its older banner list. A strange one is refused as an error, and never stops the game.
//
// The first byte chooses the server.

#include "crosspromo/maker/cm_main.hpp"
#include "crosspromo/maker/vg_cross_promotion.hpp"
#include "crosspromo/sdk/cross_promotion_networks.hpp"
#include "fuzz_engine.hpp"

namespace plosk {
namespace {

// What the exchange does with an exception from reading: the answer counts as a failed one.
template <class Read>
void Refusing(Read read) {
  try {
    read();
  } catch (const std::exception&) {
  }
}

void Answer(uint8_t server, const std::string& body) {
  switch (server % 4) {
    case 0: return Refusing([&] { CrossPromotionNetworks::ReadSessionAnswer(body); });
    case 1: return Refusing([&] { CrossPromotionNetworks::ReadRequestAnswer(body); });
    case 2: VGCrossPromotion::ReadData(body); return;
    default:
      CM_main::Instance().OnList({.state = HttpState::Finished, .status = 200, .body = body});
      // The pictures that it asks for fail at once, since the fuzzer never reaches the network.
      Http().Poll();
  }
}

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  plosk::fuzz::TheEngine();
  std::string_view input = plosk::fuzz::Text(data, size);
  const uint8_t server = plosk::fuzz::TakeChoice(input);
  plosk::Answer(server, std::string(input));
  return 0;
}
