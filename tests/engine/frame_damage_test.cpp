#include <algorithm>
#include <cstdlib>

#include "engine/drawing/frame_damage.hpp"
#include "engine/drawing/page_file.hpp"
#include "engine/drawing/renderer.hpp"
#include "engine/scene/node.hpp"
#include "support/game_test.hpp"

namespace plosk {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLOSK_CHECKS_LEAKS
#endif
#endif

#ifdef PLOSK_CHECKS_LEAKS
constexpr bool kChecksLeaks = true;
#else
constexpr bool kChecksLeaks = false;
#endif

// A list of upright quads, one batch each, given straight in window pixels.
struct Layers {
  void Add(Texture& texture, const PixelRect& box) {
    // Each picture keeps its pixels, so one revision does for all.
    const auto first = static_cast<int>(list.vertices.size());
    const Vec2 low(box.x, box.y), high(box.x + box.w, box.y + box.h);
    for (const Vec2 corner : {low, Vec2{high.x, low.y}, high, low, high, Vec2{low.x, high.y}}) {
      list.vertices.push_back({corner, {255, 255, 255, 255}, corner / 256.f});
      pixels.push_back(corner);
    }
    list.batches.push_back({&texture, Blend::Normal, {}, first, 6});
    revisions.push_back(1);
    clips.push_back({0, 0, 256, 256});
  }
  DrawList list;
  std::vector<Vec2> pixels;
  std::vector<uint64_t> revisions;
  std::vector<PixelRect> clips;
};

bool Covers(std::span<const PixelRect> rects, const PixelRect& box) {
  int64_t covered = 0;
  for (const PixelRect& rect : rects) {
    const PixelRect inside = rect.Intersect(box);
    covered += int64_t{inside.w} * inside.h;
  }
  return covered == int64_t{box.w} * box.h;
}

// A change beneath an opaque quad is no damage where the quad covers it, but the quad's own change is, and so is any
// change above it. The window holds a backdrop, a small picture that moves or goes, and a card that may hide it.
TEST(FrameDamageHidingTest, LeavesOutOnlyWhatAnOpaqueQuadAboveTheChangeCovers) {
  Texture backdrop(1, 1, {}), mover(1, 1, {}), card(1, 1, {}), above(1, 1, {});
  const PixelRect before{40, 40, 20, 20}, after{70, 40, 20, 20}, wholeCard{0, 0, 128, 128};
  struct Case {
    const char* name;
    // What the second frame does with the small picture: moves it, leaves it out, or draws it over the card.
    enum { Move, Drop, Raise } change;
    std::vector<Occluder> hiding;
    bool isHidden;
    // What must be drawn again, if not all of the picture's new place.
    PixelRect shown{};
  };
  const std::vector<Case> cases = {
      {"nothing hides the move", Case::Move, {}, false},
      {"the card hides the move", Case::Move, {{wholeCard, 2}}, true},
      {"the card hides only part of the move", Case::Move, {{{0, 0, 80, 128}, 2}}, false, {80, 40, 10, 20}},
      {"two rectangles of the card hide it together", Case::Move, {{{0, 0, 64, 128}, 2}, {{64, 0, 64, 128}, 2}}, true},
      {"what moves hides nothing of its own move", Case::Move, {{wholeCard, 1}}, false},
      {"an opaque backdrop beneath hides nothing", Case::Move, {{wholeCard, 0}}, false},
      {"the card hides what went from beneath it", Case::Drop, {{wholeCard, 1}}, true},
      {"what came over the card is not hidden by it", Case::Raise, {{wholeCard, 1}}, false},
  };
  for (const Case& test : cases) {
    FrameDamage damage;
    Layers first;
    first.Add(backdrop, {0, 0, 256, 256});
    first.Add(mover, before);
    first.Add(card, wholeCard);
    ASSERT_EQ(damage.Compare(first.list, first.pixels, first.revisions, first.clips, {256, 256}).size(), 1);
    Layers second;
    second.Add(backdrop, {0, 0, 256, 256});
    if (test.change == Case::Move) second.Add(mover, after);
    second.Add(card, wholeCard);
    if (test.change == Case::Raise) second.Add(above, after);
    const std::vector<PixelRect>& rects =
        damage.Compare(second.list, second.pixels, second.revisions, second.clips, {256, 256}, SIZE_MAX, test.hiding);
    if (test.isHidden) {
      EXPECT_TRUE(rects.empty()) << test.name;
    } else {
      const PixelRect shown = test.shown.IsEmpty() ? after : test.shown;
      EXPECT_TRUE(Covers(rects, shown)) << test.name;
    }
  }
}

// Rectangles that lie close are drawn as one box, which takes in any other that it comes to overlap: a pixel inside two
// rectangles would be blended twice. The far one stays apart.
TEST(FrameDamageJoinTest, JoinsCloseRectanglesWithoutOverlappingAny) {
  Texture backdrop(1, 1, {}), added(1, 1, {});
  const std::vector<PixelRect> boxes = {{20, 20, 10, 10}, {20, 50, 10, 10}, {28, 33, 30, 4}, {200, 200, 10, 10}};
  struct Case {
    int64_t spare;
    size_t rects;
  };
  for (const Case test : {Case{0, 4}, Case{300, 2}}) {
    FrameDamage damage;
    Layers first;
    first.Add(backdrop, {0, 0, 256, 256});
    damage.Compare(first.list, first.pixels, first.revisions, first.clips, {256, 256});
    Layers second = first;
    for (const PixelRect& box : boxes) second.Add(added, box);
    const std::vector<PixelRect> marked =
        damage.Compare(second.list, second.pixels, second.revisions, second.clips, {256, 256});
    ASSERT_EQ(marked.size(), 4);
    damage.JoinNear(test.spare);
    const std::vector<PixelRect>& joined = damage.Rects();
    EXPECT_EQ(joined.size(), test.rects) << "sparing " << test.spare;
    for (const PixelRect& rect : marked) EXPECT_TRUE(Covers(joined, rect));
    for (size_t one = 0; one < joined.size(); ++one) {
      for (size_t other = one + 1; other < joined.size(); ++other)
        EXPECT_TRUE(joined[one].Intersect(joined[other]).IsEmpty()) << "sparing " << test.spare;
    }
  }
}

// Each rectangle hands the renderer every batch it touches again, so small changes far apart beneath the many layers of
// a board are joined until they take no more calls than the budget or the whole frame; over few layers, or within a
// budget that allows their calls, they stay apart.
TEST(FrameDamageJoinTest, ChangesTakeNoMoreCallsThanTheBudgetOrTheWholeFrame) {
  Texture backdrop(1, 1, {}), layer(1, 1, {}), added(1, 1, {});
  const std::vector<PixelRect> changes = {{8, 8, 10, 10}, {230, 8, 10, 10}, {8, 230, 10, 10}, {230, 230, 10, 10}};
  struct Case {
    const char* name;
    PixelRect layers;
    size_t budget, rects;
  };
  for (const Case& test : {Case{"beneath a board over all the window", {0, 0, 256, 256}, 0, 1},
                           Case{"beneath a board, within two changes' calls", {0, 0, 256, 256}, 48, 2},
                           Case{"beneath a board, within all their calls", {0, 0, 256, 256}, 92, 4},
                           Case{"beside a board in the middle", {64, 64, 128, 128}, 0, 4}}) {
    FrameDamage damage;
    Layers first;
    first.Add(backdrop, {0, 0, 256, 256});
    for (int count = 0; count < 20; ++count) first.Add(layer, test.layers);
    damage.Compare(first.list, first.pixels, first.revisions, first.clips, {256, 256});
    Layers second = first;
    for (const PixelRect& box : changes) second.Add(added, box);
    const std::vector<PixelRect> marked =
        damage.Compare(second.list, second.pixels, second.revisions, second.clips, {256, 256});
    ASSERT_EQ(marked.size(), changes.size()) << test.name;
    damage.JoinWithinCalls(test.budget);
    const std::vector<PixelRect>& joined = damage.Rects();
    EXPECT_EQ(joined.size(), test.rects) << test.name;
    size_t calls = 0;
    for (const PixelRect& rect : joined) calls += damage.CallsFor(rect);
    EXPECT_LE(calls, std::max(test.budget, damage.CallsFor({0, 0, 256, 256}))) << test.name;
    for (const PixelRect& rect : marked) EXPECT_TRUE(Covers(joined, rect)) << test.name;
    for (size_t one = 0; one < joined.size(); ++one) {
      for (size_t other = one + 1; other < joined.size(); ++other)
        EXPECT_TRUE(joined[one].Intersect(joined[other]).IsEmpty()) << test.name;
    }
  }
}

// A small picture that moves is drawn again over its old and new places, not over every tile of the grid they touch.
TEST(FrameDamageGridTest, ASmallMoveIsDrawnAgainOnlyWhereItWasAndIs) {
  Texture backdrop(1, 1, {}), mover(1, 1, {});
  FrameDamage damage;
  const auto frame = [&](const PixelRect& place) {
    Layers layers;
    layers.Add(backdrop, {0, 0, 256, 256});
    layers.Add(mover, place);
    return damage.Compare(layers.list, layers.pixels, layers.revisions, layers.clips, {256, 256});
  };
  frame({40, 40, 20, 20});
  const std::vector<PixelRect> rects = frame({70, 41, 20, 20});
  // A pixel more on each side, where filtering reaches.
  const PixelRect before{39, 39, 22, 22}, after{69, 40, 22, 22};
  EXPECT_TRUE(Covers(rects, before));
  EXPECT_TRUE(Covers(rects, after));
  int64_t drawn = 0;
  for (const PixelRect& rect : rects) drawn += int64_t{rect.w} * rect.h;
  const PixelRect around = before.Union(after);
  EXPECT_LE(drawn, int64_t{around.w} * around.h);
}

// The software renderer keeps the window's pixels from one frame to the next, so it draws only what changed; on a
// graphics card, whose window does not keep them, the frame is drawn in a texture that does and copied whole, or drawn
// whole straight into the window where it changes most of it. The parameter takes that second way.
class FrameDamageTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Boot();
    renderer = Renderer::OpenOffscreen(Screen().Pixels());
    renderer->composesApart = GetParam();
  }
  void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }

  std::optional<std::string> Picture() {
    renderer->SavePicture(folder.path / "frame.png");
    return ReadFile(folder.path / "frame.png");
  }

  // Steps frames, drawing each over the last, and checks every few that it looks as the same frame drawn whole, with
  // all that opaque pictures hide drawn beneath them too.
  void ExpectFramesAsIfDrawnWhole(int frames, int every = 7) {
    for (int frame = 1; frame <= frames; ++frame) {
      driver->Step();
      const DrawList& list = Engine::Current().BuildDrawList();
      if (renderer->Render(list)) partial = std::min(partial, renderer->DrawnAreas());
      if (frame % every) continue;
      const auto inParts = Picture();
      renderer->RedrawAll();
      renderer->drawsHidden = true;
      renderer->Render(list);
      renderer->drawsHidden = false;
      ASSERT_TRUE(inParts == Picture()) << "frame " << frame << " differs where it was drawn in parts";
    }
  }

  std::unique_ptr<Renderer> renderer;
  TemporaryFolder folder;
  double partial = 1e9;
};

INSTANTIATE_TEST_SUITE_P(Window, FrameDamageTest, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "ComposedApart" : "KeepingItsPixels"; });

TEST_P(FrameDamageTest, FramesDrawnInPartsLookAsIfDrawnWhole) {
  Do("wait 1");
  ExpectFramesAsIfDrawnWhole(42);
  // The first day's popup turns a glow larger than the window, which draws all of it again every frame: the lobby and
  // the veil beneath are then drawn as one picture, composed apart, rather than layer by layer, and such a frame is
  // drawn straight into a window that does not keep its pixels.
  EXPECT_LT(partial, 5);
  // What changes beneath the wheel is left out of date behind it, and must be brought up to date as the wheel moves off
  // it, a frame after the last one drawn whole.
  Node& wheel = *Node::Root().Find("Wheel");
  for (int step = 0; step < 4; ++step) {
    ExpectFramesAsIfDrawnWhole(1, 2);
    wheel.SetLocalX(wheel.LocalPosition().x + 60);
    ExpectFramesAsIfDrawnWhole(2, 2);
  }
  wheel.SetLocalX(0);
  // The wheel hides much of what lies beneath it, which is left undrawn and out of date beneath it until the wheel
  // turns, and the popup goes.
  Do("tap FreeSpin");
  ExpectFramesAsIfDrawnWhole(20, 5);
  Do({"await buttons has \"Claim\"", "tap Claim", "await buttons has \"Close\"", "wait .5"});
  ExpectFramesAsIfDrawnWhole(6, 3);
  Do("tap Close");
  ExpectFramesAsIfDrawnWhole(40, 4);
  Do("level 12");
  ExpectFramesAsIfDrawnWhole(35);
  Do({"swap 3 4 3 5", "wait .2"});
  ExpectFramesAsIfDrawnWhole(21);
  // The damage path was taken: most of those frames drew far less than the window, besides the copy of a frame composed
  // apart.
  EXPECT_LT(partial, GetParam() ? 1.5 : .5);
  // The copy fills the window.
  if (GetParam()) EXPECT_GE(partial, 1);
}

TEST_P(FrameDamageTest, AFrameThatLooksAsTheLastDrawsNothingUntilTheWindowLosesItsPixels) {
  Do("wait 1");
  const DrawList& list = Engine::Current().BuildDrawList();
  ASSERT_TRUE(renderer->Render(list));
  EXPECT_FALSE(renderer->Render(list));
  EXPECT_EQ(renderer->DrawnAreas(), 0);
  renderer->RedrawAll();
  EXPECT_TRUE(renderer->Render(list));
  EXPECT_GE(renderer->DrawnAreas(), 1);
}

// On a graphics card, the still pictures of a popup above its turning glow are composed apart and copied over the
// glow as one picture, which blends some of their pixels a 255th or two differently from drawing them one by one.
class OverlayTest : public GameTest {
 protected:
  void SetUp() override {
    if (const char* driverName = getenv("SDL_RENDER_DRIVER")) kept = driverName;
    // As the sanitized build's other tests do, for the same reason.
    if (kChecksLeaks) GTEST_SKIP() << "the GL driver leaks, and is unloaded before a suppression could name it";
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    Boot();
    renderer = Renderer::OpenOffscreen(Screen().Pixels());
  }
  void TearDown() override {
    if (kept.empty()) {
      unsetenv("SDL_RENDER_DRIVER");
    } else {
      setenv("SDL_RENDER_DRIVER", kept.c_str(), 1);
    }
  }

  void StepFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      driver->Step();
      renderer->Render(Engine::Current().BuildDrawList());
    }
  }

  // The largest difference in any channel of any pixel from the same frame drawn whole, layer by layer.
  int FromDrawnWhole() {
    const auto picture = [&] {
      renderer->SavePicture(folder.path / "frame.png");
      return DecodePage(ReadFile(folder.path / "frame.png").value_or(""));
    };
    const PagePixels composed = picture();
    renderer->RedrawAll();
    renderer->drawsHidden = true;
    renderer->Render(Engine::Current().BuildDrawList());
    renderer->drawsHidden = false;
    const PagePixels whole = picture();
    if (!composed || !whole) return 256;
    const std::span<const uint8_t> one = ViewOf(*composed).rgba, other = ViewOf(*whole).rgba;
    if (one.size() != other.size()) return 256;
    int most = 0;
    for (size_t index = 0; index < one.size(); ++index) most = std::max(most, std::abs(one[index] - other[index]));
    return most;
  }

  std::unique_ptr<Renderer> renderer;
  TemporaryFolder folder;
  std::string kept;
};

TEST_F(OverlayTest, StillPicturesOverAGlowFollowTheirChanges) {
  Do("wait 1");
  // Half a second for the underlay to be taken up, and half for the overlay; a frame drawn whole passes over both.
  constexpr int kUntilComposed = 70;
  StepFrames(kUntilComposed);
  // Drawn one by one, the wheel, its card and buttons fill 2.8 window areas a frame.
  EXPECT_LT(renderer->DrawnAreas(), 2.5);
  EXPECT_LE(FromDrawnWhole(), 2) << "at rest";
  // A button that moves a little is drawn again into the overlay in the next frame.
  StepFrames(kUntilComposed);
  Node& button = *Node::Root().Find("FreeSpin");
  button.SetLocalX(button.LocalPosition().x + 12);
  StepFrames(1);
  EXPECT_LT(renderer->DrawnAreas(), 2.5);
  EXPECT_LE(FromDrawnWhole(), 2) << "as a button moved";
  // The wheel moving off leaves the overlay behind, until it holds still again and the overlay is composed anew.
  StepFrames(kUntilComposed);
  Node& wheel = *Node::Root().Find("Wheel");
  wheel.SetLocalX(wheel.LocalPosition().x + 60);
  StepFrames(kUntilComposed);
  EXPECT_LT(renderer->DrawnAreas(), 2.5);
  EXPECT_LE(FromDrawnWhole(), 2) << "with the wheel moved";
  renderer->LoseTargets();
  StepFrames(kUntilComposed);
  EXPECT_LE(FromDrawnWhole(), 2) << "after the targets were lost";
}

}  // namespace
}  // namespace plosk
