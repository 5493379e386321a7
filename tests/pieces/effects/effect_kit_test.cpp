#include "pieces/effects/effect_kit.hpp"

#include "engine/drawing/draw_list.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

class FlareTest : public EngineTest {
 protected:
  // What the flare draws on its first frame, under a pen with this clip.
  DrawList Drawn(const fx::FlareOptions& options, Rect clip) {
    Node& node = root.AddChild("Flare");
    fx::Flare(node, options);
    DrawList list;
    list.pen.clip = clip;
    node.Require<Graphic>().Draw(list);
    return list;
  }

  // How many batches' clips hold the point, at `radius` and `degrees` from the middle of a flare `size` across.
  static int Holding(const DrawList& list, float size, float radius, float degrees) {
    const Vec2 point = Heading(degrees) * (radius * size / 2);
    return static_cast<int>(
        std::ranges::count_if(list.batches, [&](const auto& batch) { return batch.clip.Contains(point); }));
  }

  const Rect screen = Rect::Around({0, 0}, Vec2(4000));
};

// A large ring is drawn as the same quad in bands that cover what shows of it once each, and leave out its hole.
TEST_F(FlareTest, DrawsALargeRingInBandsAroundItsHole) {
  constexpr float kSize = 600;
  const DrawList list = Drawn({.sprite = "fx/ring", .from = Vec2(kSize), .to = Vec2(kSize)}, screen);
  ASSERT_GT(list.batches.size(), 1u);
  for (const DrawList::Batch& batch : list.batches) {
    ASSERT_EQ(batch.vertexCount, 6);
    for (int corner = 0; corner < 6; ++corner) {
      EXPECT_EQ(list.vertices[batch.firstVertex + corner].position, list.vertices[corner].position);
      EXPECT_EQ(list.vertices[batch.firstVertex + corner].uv, list.vertices[corner].uv);
    }
  }
  for (float degrees = 0; degrees < 360; degrees += 7.5f) {
    for (const float radius : {.56f, .7f, .85f, .99f}) EXPECT_EQ(Holding(list, kSize, radius, degrees), 1);
    EXPECT_EQ(Holding(list, kSize, .3f, degrees), 0);
  }
  EXPECT_EQ(Holding(list, kSize, 1.35f, 45), 0);
}

// The bands keep within the clip they are drawn under; a turned glow, or a small one, is one quad.
TEST_F(FlareTest, KeepsBandsInsideTheClipAndLeavesOthersWhole) {
  const Rect right{{0, -2000}, {2000, 2000}};
  const DrawList clipped = Drawn({.sprite = "fx/glow", .from = Vec2(600), .to = Vec2(600)}, right);
  ASSERT_GT(clipped.batches.size(), 1u);
  for (const DrawList::Batch& batch : clipped.batches) EXPECT_GE(batch.clip.min.x, 0);
  EXPECT_EQ(Holding(clipped, 600, .5f, 0), 1);
  EXPECT_EQ(Holding(clipped, 600, 0, 0), 1);

  for (const fx::FlareOptions& whole : {fx::FlareOptions{.sprite = "fx/glow", .from = Vec2(600), .rotation = 30},
                                        fx::FlareOptions{.sprite = "fx/glow", .from = Vec2(120), .to = Vec2(120)},
                                        fx::FlareOptions{.sprite = "fx/spark", .from = Vec2(600), .to = Vec2(600)}}) {
    const DrawList list = Drawn(whole, screen);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.vertices.size(), 6u);
    EXPECT_EQ(list.batches[0].clip, screen);
  }
}

}  // namespace
}  // namespace plosk
