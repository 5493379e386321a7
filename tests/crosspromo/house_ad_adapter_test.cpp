/*
 * One rewarded show is driven from start to close, with the test playing the SDK: it emits the
 * display events on the shared reward callbacks and reads the adapter's state and the recorded
 * results after each step. Finish and close are emitted separately, so their effects can be told
 * apart.
 */
#include "ads/sdk/routine_host.hpp"
#include "ads/service/cross_promotion_callbacks.hpp"
#include "crosspromo/adapter/z_cross_promotion_ads.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

using testing::ElementsAre;
using testing::Pair;

// A rewarded house ad that has paid stays on screen until it is closed, and pays only then.
TEST_F(EngineTest, AFinishedHouseRewardNoLongerCountsAsShowingAndPaysAtItsClose) {
  ZCrossPromotionFullScreenAds ad(RoutineHost::Instance());
  ad.Initialize(AdType::Reward, "");
  std::vector<std::pair<bool, bool>> results;
  const auto show = [&] {
    ad.Show([&](bool success, bool cancelled, AdType) { results.emplace_back(success, cancelled); }, {});
  };
  PlacementCallbacks& sdk = CrossPromotionCallbacks::Shared().Of(AdType::Reward);

  show();
  show();
  EXPECT_THAT(results, ElementsAre(Pair(false, false))) << "a second show while the first runs is refused";
  EXPECT_TRUE(ad.IsShowing());

  // The first show has added no result yet; the one entry is the refusal.
  sdk.OnDisplayFinishedEvent.Emit(AdInfo{});
  EXPECT_FALSE(ad.IsShowing());
  EXPECT_FALSE(ad.IsRunning());
  EXPECT_EQ(results.size(), 1u);

  sdk.OnDisplayClosedEvent.Emit(nullptr);
  EXPECT_THAT(results, ElementsAre(Pair(false, false), Pair(true, false)));
}

}  // namespace
}  // namespace plosk
