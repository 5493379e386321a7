#include <cmath>
#include <set>

#include "engine/core/json.hpp"
#include "engine/drawing/atlas.hpp"
#include "engine/ui.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

// SDL's software renderer takes a texel back as the whole part of its fraction times the side, at the page's size or
// half of it; a texel line that lands a hair short draws its picture's edge or inner line a texel off.
bool Lands(float fraction, int texel, int side) {
  const int half = side / 2;
  return static_cast<int>(fraction * static_cast<float>(side)) == texel &&
         static_cast<int>(fraction * static_cast<float>(half)) == texel / 2;
}

TEST(TexelFractions, LandOnEveryWholeTexelOfEverySide) {
  int missed = 0;
  for (int side = 2; side <= 2048; side += 2) {
    const Texture page(side, side, {}, {});
    for (int texel = 0; texel <= side; ++texel) {
      const float texelF = static_cast<float>(texel);
      // A sum over a picture's parts comes out a little either side of the texel.
      for (const float place : {texelF, std::nextafter(texelF, 0.f), std::nextafter(texelF, 1e9f)}) {
        missed += !Lands(TexelFractions({place, place}, page).x, texel, side);
      }
    }
  }
  EXPECT_EQ(missed, 0);
}

// Every line that the game's pictures are drawn at, their corners and the inner lines of the stretched ones, on every
// page of the packed art.
TEST_F(EngineTest, EveryPicturesTexelLinesLandOnTheirPageAtBothSizes) {
  const auto index = nlohmann::json::parse(ReadFile(ContentFolder() / "art" / "atlas.json").value_or(""));
  int lines = 0;
  for (const auto& [name, entry] : index.at("sprites").items()) {
    const Texture& page = *Art().Get(name).texture;
    // Stretched, so that every slice of a nine-slice picture is drawn.
    Node& node = root.AddChild(name).SetSize(Art().Get(name).size * 3.f);
    DrawList list;
    node.Add<Image>(name).Draw(list);
    node.Destroy();
    std::set<std::pair<int, int>> wanted{{entry.at("x"), page.width},
                                         {entry.at("x").get<int>() + entry.at("w").get<int>(), page.width},
                                         {entry.at("y"), page.height},
                                         {entry.at("y").get<int>() + entry.at("h").get<int>(), page.height}};
    for (const DrawList::Vertex& vertex : list.vertices) {
      for (const auto& [fraction, side] : {std::pair(vertex.uv.x, page.width), std::pair(vertex.uv.y, page.height)}) {
        const int texel = static_cast<int>(std::round(fraction * static_cast<float>(side)));
        EXPECT_TRUE(Lands(fraction, texel, side)) << name << " at texel " << texel << " of " << side;
        wanted.erase({texel, side});
        ++lines;
      }
    }
    EXPECT_TRUE(wanted.empty()) << name << " is not drawn to its corners";
  }
  EXPECT_GT(lines, 1000);
}

}  // namespace
}  // namespace plosk
