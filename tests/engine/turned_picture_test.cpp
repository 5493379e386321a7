#include <cstdlib>

#include "engine/drawing/renderer.hpp"
#include "engine/drawing/screen.hpp"
#include "support/engine_test.hpp"
#include "tools/pack_art/bitmap.hpp"

namespace plosk {
namespace {

// 40 by 20 texels: red on the left quarter, blue above and green below on the rest, so that any turn or mirror shows.
std::shared_ptr<Texture> Flag() {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      const std::array<uint8_t, 4> texel = x < 10   ? std::array<uint8_t, 4>{255, 0, 0, 255}
                                           : y < 10 ? std::array<uint8_t, 4>{0, 0, 255, 255}
                                                    : std::array<uint8_t, 4>{0, 255, 0, 255};
      rgba.insert(rgba.end(), texel.begin(), texel.end());
    }
  }
  return std::make_shared<Texture>(40, 20, std::move(rgba));
}

class TurnedPictureTest : public EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    renderer = Renderer::OpenOffscreen(Screen().Pixels());
  }
  void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }

  // The flag drawn twice its size about `centre`, its corners turned by `turn` in pixels, y down.
  art::Bitmap Draw(glm::ivec2 centre, glm::mat2 turn) {
    DrawList list;
    list.pen.clip = Rect::Around({0, 0}, Screen().VisibleSize());
    std::array<Vec2, 4> corners{{{-40, 20}, {40, 20}, {40, -20}, {-40, -20}}};
    for (Vec2& corner : corners) corner = Screen().FromPixel(Vec2(centre) + turn * corner);
    list.Quad(*flag, corners, {{0, 0}, {1, 1}});
    renderer->RedrawAll();
    renderer->Render(list);
    renderer->SavePicture(folder.path / "frame.png");
    return art::Bitmap::Load(folder.path / "frame.png");
  }

  std::shared_ptr<Texture> flag = Flag();
  std::unique_ptr<Renderer> renderer;
  TemporaryFolder folder;
};

// SDL's software rasteriser once blitted a picture at a quarter turn mirrored.
TEST_F(TurnedPictureTest, APictureTurnedLooksAsTheUprightOneTurned) {
  const struct {
    const char* name;
    glm::mat2 turn;
  } cases[] = {
      {"a quarter turn anticlockwise", {0, -1, 1, 0}},
      {"a quarter turn clockwise", {0, 1, -1, 0}},
      {"a half turn", {-1, 0, 0, -1}},
      {"a quarter turn mirrored", {0, 1, 1, 0}},
  };
  const glm::ivec2 centre = Screen().Pixels() / 2;
  const art::Bitmap upright = Draw(centre, glm::mat2(1));
  const auto pixel = [](const art::Bitmap& picture, glm::ivec2 at) {
    const art::Pixel& found = picture.At(at.x, at.y);
    return glm::ivec3(found.r, found.g, found.b);
  };
  for (const auto& turned : cases) {
    const art::Bitmap picture = Draw(centre, turned.turn);
    // Filtering may blur where two colours meet, and the edges; the rest must match.
    int differ = 0, compared = 0;
    for (int y = -19; y < 19; ++y) {
      for (int x = -39; x < 39; ++x) {
        const Vec2 offset(x + .5f, y + .5f);
        const glm::ivec2 from = glm::ivec2(glm::floor(Vec2(centre) + turned.turn * offset));
        const glm::ivec3 change = glm::abs(pixel(picture, from) - pixel(upright, centre + glm::ivec2(x, y)));
        differ += std::max({change.r, change.g, change.b}) > 64;
        ++compared;
      }
    }
    EXPECT_LT(differ, compared / 20) << turned.name;
  }
  // The upright flag was drawn at all.
  EXPECT_EQ(pixel(upright, centre + glm::ivec2(-30, 0)), glm::ivec3(255, 0, 0));
}

}  // namespace
}  // namespace plosk
