#include <SDL.h>

#include <cstdlib>

#include "engine/drawing/renderer.hpp"
#include "engine/drawing/screen.hpp"
#include "support/engine_test.hpp"
#include "tools/pack_art/bitmap.hpp"

namespace plosk {
namespace {

// On SDL's own rasteriser the frame is drawn into pixels of the game's own, before the window has opened, and showing
// it copies what it changed into the window's: the window must show every frame as it was drawn, also once it has been
// made another size.
class WindowCanvasTest : public EngineTest {
 protected:
  void SetUp() override {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(Renderer::DrawsBeforeWindow());
    const glm::ivec2 size = Screen().Pixels();
    renderer = Renderer::OpenBeforeWindow(
        size, std::packaged_task<SDL_Window*()>([this, size] { return window = Renderer::OpenBareWindow("", size); }));
  }
  void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }

  // A frame of one square of `colour`, `side` pixels a side with its top left at `at`, over the clear colour.
  bool Draw(glm::ivec2 at, int side, std::array<uint8_t, 4> colour) {
    const auto square = std::make_shared<Texture>(1, 1, std::vector<uint8_t>(colour.begin(), colour.end()));
    textures.push_back(square);
    DrawList list;
    list.pen.clip = Rect::Around({0, 0}, Screen().VisibleSize());
    const Vec2 low = Screen().FromPixel(Vec2(at.x, at.y + side)), high = Screen().FromPixel(Vec2(at.x + side, at.y));
    list.Quad(*square, {{{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}}}, {{0, 0}, {1, 1}});
    if (!renderer->Render(list)) return false;
    renderer->Present();
    return true;
  }

  // What the window shows, against what was drawn, and a pixel of it that shows `colour`.
  void ExpectShownAsDrawn(const std::string& when, glm::ivec2 at, std::array<uint8_t, 4> colour) {
    ASSERT_TRUE(renderer->SavePicture(folder.path / "drawn.png"));
    const art::Bitmap drawn = art::Bitmap::Load(folder.path / "drawn.png");
    SDL_Surface* shown = SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_TRUE(shown);
    ASSERT_EQ(glm::ivec2(shown->w, shown->h), glm::ivec2(drawn.width, drawn.height)) << when;
    int differ = 0;
    for (int y = 0; y < shown->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(shown->pixels) + static_cast<ptrdiff_t>(y) * shown->pitch;
      for (int x = 0; x < shown->w; ++x) {
        const art::Pixel& pixel = drawn.At(x, y);
        differ += row[4 * x] != pixel.r || row[4 * x + 1] != pixel.g || row[4 * x + 2] != pixel.b;
      }
    }
    const auto* pixel = static_cast<const uint8_t*>(shown->pixels) + (at.y * shown->pitch) + (4 * at.x);
    EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 3), std::vector<uint8_t>(colour.begin(), colour.begin() + 3)) << when;
    SDL_FreeSurface(shown);
    EXPECT_EQ(differ, 0) << when;
  }

  std::unique_ptr<Renderer> renderer;
  SDL_Window* window = nullptr;
  std::vector<std::shared_ptr<Texture>> textures;
  TemporaryFolder folder;
};

TEST_F(WindowCanvasTest, TheWindowShowsEachFrameAsDrawnAlsoOnceResized) {
  constexpr std::array<uint8_t, 4> kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
  ASSERT_TRUE(Draw({10, 10}, 40, kRed));
  ASSERT_TRUE(window);
  ExpectShownAsDrawn("the first frame", {15, 15}, kRed);
  // Only what changed is drawn and copied.
  ASSERT_TRUE(Draw({30, 20}, 40, kGreen));
  EXPECT_LT(renderer->DrawnAreas(), .1);
  ExpectShownAsDrawn("a frame drawn in part", {50, 40}, kGreen);

  const glm::ivec2 resized = Screen().Pixels() + glm::ivec2(70, -50);
  SDL_SetWindowSize(window, resized.x, resized.y);
  SDL_PumpEvents();
  EXPECT_EQ(renderer->Pixels(), resized);
  Screen().SetPixels(renderer->Pixels());
  ASSERT_TRUE(Draw({30, 20}, 40, kGreen));
  EXPECT_GE(renderer->DrawnAreas(), 1);
  ExpectShownAsDrawn("the first frame at the new size", {50, 40}, kGreen);
  ASSERT_TRUE(Draw({90, 70}, 40, kRed));
  EXPECT_LT(renderer->DrawnAreas(), .1);
  ExpectShownAsDrawn("a frame drawn in part at the new size", {100, 100}, kRed);
}

}  // namespace
}  // namespace plosk
