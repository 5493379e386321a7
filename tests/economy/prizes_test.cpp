/*
 * Checks that weighted prize draws follow their weights, a weight of zero never being drawn.
 */
#include "economy/rewards/prizes.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

TEST_F(EngineTest, PrizesAreDrawnByWeight) {
  constexpr std::array<WeightedPrize, 4> kTable{{{.weight = 1}, {.weight = 0}, {.weight = 6}, {.weight = 3}}};
  std::array<int, 4> drawn{};
  for (int draw = 0; draw < 10000; ++draw) ++drawn.at(DrawPrize(kTable));
  // The weights sum to 10, so 10000 draws give about 1000 per point.
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i], kTable[i].weight * 1000, 150) << i;
  EXPECT_EQ(drawn[1], 0);
}

}  // namespace
}  // namespace plosk
