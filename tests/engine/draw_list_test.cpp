#include "engine/drawing/draw_list.hpp"

#include "engine/drawing/renderer.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

class DrawListTest : public EngineTest {
 protected:
  static std::shared_ptr<Texture> HalfSeen(std::array<uint8_t, 3> rgb) {
    std::vector<uint8_t> pixels;
    for (int pixel = 0; pixel < 16; ++pixel) pixels.insert(pixels.end(), {rgb[0], rgb[1], rgb[2], 128});
    return std::make_shared<Texture>(4, 4, std::move(pixels));
  }

  std::optional<std::string> Picture(const DrawList& list) {
    renderer->RedrawAll();
    renderer->Render(list);
    renderer->SavePicture(folder.path / "frame.png");
    return ReadFile(folder.path / "frame.png");
  }

  std::unique_ptr<Renderer> renderer = Renderer::OpenOffscreen(Screen().Pixels());
  TemporaryFolder folder;
};

// Half-transparent squares, so that the order of any two that overlap shows.
TEST_F(DrawListTest, MergesOnlyBatchesWhoseMoveChangesNoPixel) {
  const auto red = HalfSeen({255, 0, 0}), green = HalfSeen({0, 255, 0});
  DrawList list;
  list.pen.clip = Rect::Around({0, 0}, Screen().VisibleSize());
  const Rect whole{{0, 0}, {1, 1}};
  const auto square = [&](const std::shared_ptr<Texture>& texture, float left) {
    list.Box(*texture, {{left, -50}, {left + 100, 50}}, whole);
  };
  square(red, -250);
  square(green, -200);
  // Over the green one: it cannot join the first red batch.
  square(red, -150);
  // Apart from all but the first green: it joins that one.
  square(green, 100);
  square(red, 250);
  ASSERT_EQ(list.batches.size(), 5u);

  DrawList merged = list;
  merged.Merge();
  EXPECT_EQ(merged.batches.size(), 3u);
  EXPECT_TRUE(Picture(merged) == Picture(list));
}

}  // namespace
}  // namespace plosk
