#include <cstdlib>

#include "engine/drawing/renderer.hpp"
#include "engine/scene/node.hpp"
#include "support/game_test.hpp"

namespace plosk {
namespace {

class FrameDamageTest : public GameTest {
 protected:
  // The software renderer keeps the window's pixels from one frame to the next, so it draws only what changed.
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Boot();
    renderer = Renderer::OpenOffscreen(Screen().Pixels());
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

TEST_F(FrameDamageTest, FramesDrawnInPartsLookAsIfDrawnWhole) {
  Do("wait 1");
  ExpectFramesAsIfDrawnWhole(42);
  // The first day's popup turns a glow larger than the window, which draws all of it again every frame: the lobby and
  // the veil beneath are then drawn as one picture, composed apart, rather than layer by layer.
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
  // The damage path was taken: most of those frames drew far less than the window.
  EXPECT_LT(partial, .5);
}

TEST_F(FrameDamageTest, AFrameThatLooksAsTheLastDrawsNothingUntilTheWindowLosesItsPixels) {
  Do("wait 1");
  const DrawList& list = Engine::Current().BuildDrawList();
  ASSERT_TRUE(renderer->Render(list));
  EXPECT_FALSE(renderer->Render(list));
  EXPECT_EQ(renderer->DrawnAreas(), 0);
  renderer->RedrawAll();
  EXPECT_TRUE(renderer->Render(list));
  EXPECT_GE(renderer->DrawnAreas(), 1);
}

}  // namespace
}  // namespace plosk
