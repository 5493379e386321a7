/*
 * Builds small SVG sources in a temporary folder, packs them the way the tool does, and reads
 * single pixels back through atlas.json, so reading, rasterising, layout and writing are checked
 * as one chain. The tests of the layout and of halving skip that chain and hand LayOut or Bitmap
 * values made in memory. In the packing tests the order is Write, then Pack, then a look at the
 * output; a second Pack in one test meets the cache and pages that the first one left.
 */
#include <gmock/gmock.h>

#include "engine/core/json.hpp"
#include "tools/pack_art/atlas.hpp"
#include "tools/pack_art/bitmap.hpp"

namespace plosk::art {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The folder lives as long as one test, so no test sees the cache or pages of another.
class PackArt : public testing::Test {
 protected:
  void Write(const std::string& file, std::string_view attributes, std::string_view body) {
    WriteFile(sources / file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
  }

  // Fill must come before WriteAtlas, which loads each sprite's raster from the cache. The cache
  // object is new on every call, but its folder stays, so what carries over between two calls is
  // on disk.
  void Pack() {
    const auto pictures = ReadPictures(sources);
    const RasterCache cache(folder.path / "cache");
    cache.Fill(pictures);
    WriteAtlas(LayOut(pictures), cache, out);
  }

  // Counts from the sprite's own top left corner, so a negative place, or one past its width,
  // lands in the extruded border around it.
  Pixel PixelOf(const std::string& name, int x, int y) {
    const Json atlas = Json::parse(*ReadFile(out / "atlas.json"));
    const Json& sprite = atlas["sprites"].at(name);
    const Bitmap page = Bitmap::Load(out / atlas["pages"][sprite["page"].get<int>()]["file"].get<std::string>());
    return page.At(sprite["x"].get<int>() + x, sprite["y"].get<int>() + y);
  }

  // Declared first because the two paths below are initialised from it, and members are
  // initialised in the order of their declaration.
  TemporaryFolder folder;
  const Path sources = folder.path / "art";
  const Path out = folder.path / "out";
};

TEST_F(PackArt, PacksAFamilyWithoutFringesAndFollowsAChangeToASharedDefinition) {
  Write("_shapes.svg", "", R"(<defs><g id="half"><rect width="2" height="4"/></g></defs>)");
  // The two lists multiply: red and blue, each solid and faint, give four pictures such as
  // ui/tile_blue_faint. The shape comes from _shapes.svg in the folder above.
  Write("ui/tile.svg", R"(viewBox="0 0 4 4" data-variants="red paint=#f00, blue paint=#00f * solid a=1, faint a=.2")",
        R"(<use href="#half" fill="{{paint}}" opacity="{{a}}"/>)");
  Pack();
  // An opacity of .2 gives an alpha of 0.2 * 255 = 51, while the colour stays full blue because
  // alpha is straight.
  EXPECT_EQ(PixelOf("ui/tile_blue_faint", 3, 7), (Pixel{0, 0, 255, 51}));
  EXPECT_EQ(PixelOf("ui/tile_red_solid", -2, -2), (Pixel{255, 0, 0, 255})) << "extruded";
  // The shape covers two of the four units, which are the pixel columns 0 to 3. Column 4 is clear,
  // yet has to carry the red of its neighbour, or filtering would mix black into the edge.
  EXPECT_EQ(PixelOf("ui/tile_red_solid", 4, 0), (Pixel{255, 0, 0, 0})) << "bled";

  // Only the shared file changes, moving the shape to the right half. The text of ui/tile.svg is
  // the same as before, so the pixel turns opaque only if the second Pack notices the definition
  // behind it.
  Write("_shapes.svg", "", R"(<defs><rect id="half" x="2" width="2" height="4"/></defs>)");
  Pack();
  EXPECT_EQ(PixelOf("ui/tile_red_solid", 4, 0), (Pixel{255, 0, 0, 255}));
}

TEST_F(PackArt, WritesEachPageAtHalfItsSizeBeside) {
  Write("ui/dot.svg", R"(viewBox="0 0 4 4")", R"(<rect width="4" height="4" fill="#0f0"/>)");
  Pack();
  const Json page = Json::parse(*ReadFile(out / "atlas.json"))["pages"][0];
  const Bitmap whole = Bitmap::Load(out / page["file"].get<std::string>());
  const Bitmap half = Bitmap::Load(out / page["half"].get<std::string>());
  // Rounded up, as Halved does it. The pages from LayOut have even sides, so there the half is
  // exact.
  EXPECT_EQ(half.width, (whole.width + 1) / 2);
  EXPECT_EQ(half.height, (whole.height + 1) / 2);
}

// A clear pixel must lend the mean no colour, or every sprite's edge darkens on a small window; an odd last column
// is averaged with itself.
TEST(Bitmap, HalvesByOpacity) {
  Bitmap bitmap(3, 2);
  // The alphas of this square add up to 255 + 0 + 85 + 0 = 340. Red is (200 * 255 + 100 * 85) /
  // 340 = 175, and the alpha is 340 / 4 = 85. The blue pixel has no opacity, so its 255 must not
  // show.
  bitmap.At(0, 0) = {200, 0, 0, 255};
  bitmap.At(1, 0) = {0, 0, 0, 0};
  bitmap.At(0, 1) = {100, 0, 0, 85};
  bitmap.At(1, 1) = {0, 0, 255, 0};
  bitmap.At(2, 0) = bitmap.At(2, 1) = {10, 20, 30, 40};
  const Bitmap half = bitmap.Halved();
  ASSERT_EQ(half.width, 2);
  ASSERT_EQ(half.height, 1);
  EXPECT_EQ(half.At(0, 0), (Pixel{175, 0, 0, 85}));
  EXPECT_EQ(half.At(1, 0), (Pixel{10, 20, 30, 40}));
}

TEST_F(PackArt, NamesTheFileAndTheMistake) {
  const struct {
    const char *attributes, *body, *complaint;
  } cases[] = {
      {"", "", "viewBox"},
      {R"(viewBox="0 0 4 4" data-slice="1 1")", "", "data-slice"},
      {R"(viewBox="0 0 4 4" data-variants="flavours")", "", "flavours"},
      {R"(viewBox="0 0 4 4" data-variants="a x=1, b")", R"(<rect x="{{x}}"/>)", "{{x}}"},
      {R"(viewBox="0 0 4 4")", R"(<use href="#private"/>)", "#private"},
  };
  // Definitions in other/ do not reach a picture in ui/, so the last case must fail although the
  // id exists.
  Write("other/_shapes.svg", "", R"(<defs><g id="private"/></defs>)");
  for (const auto& [attributes, body, complaint] : cases) {
    // Each case overwrites the same file, so exactly one mistake is present at a time.
    // ReadPictures alone has to find it, before anything is rasterised.
    Write("ui/bad.svg", attributes, body);
    EXPECT_THAT([&] { ReadPictures(sources); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(complaint))));
  }
}

TEST(ArtLayout, SpillsOntoFurtherPagesWithoutOverlap) {
  std::vector<Picture> pictures;
  pictures.reserve(200);
  for (int i = 0; i < 200; ++i) {
    // The two folders share the board's pages. The names repeat on purpose of the loop alone:
    // placements refer to pictures by pointer, so `pictures` has to stay alive and unmoved while
    // the pages are read.
    pictures.push_back(
        {.name = i % 2 ? "pieces/a" : "fx/b", .width = 9.0 + i * 37 % 300, .height = 9.0 + i * 53 % 120});
  }
  const auto pages = LayOut(pictures);
  EXPECT_GT(pages.size(), 1u);
  size_t placed = 0;
  for (const Page& page : pages) {
    EXPECT_THAT(page.file, HasSubstr("board"));
    EXPECT_LE(std::max(page.width, page.height), kPageSize);
    placed += page.sprites.size();
    for (const Placement& a : page.sprites) {
      const int right = a.x + a.picture->PixelWidth() + kExtrusion;
      const int bottom = a.y + a.picture->PixelHeight() + kExtrusion;
      EXPECT_TRUE(right <= page.width && bottom <= page.height);
      const auto touches = [&](const Placement& b) {
        return b.x - kExtrusion < right && a.x < b.x + b.picture->PixelWidth() &&  //
               b.y - kExtrusion < bottom && a.y < b.y + b.picture->PixelHeight();
      };
      // A sprite always touches itself, so a count of one means that no other sprite on the page
      // does.
      EXPECT_EQ(std::ranges::count_if(page.sprites, touches), 1);
    }
  }
  EXPECT_EQ(placed, pictures.size());
}

// The half-size page is drawn with the same fractions of its sides as the whole one.
TEST(ArtLayout, PagesHaveEvenSides) {
  std::vector<Picture> pictures;
  for (int i = 0; i < 120; ++i) {
    // Uneven steps give many different widths and heights. LayOut adds one pixel to a side that
    // comes out odd, so a page 733 wide becomes 734.
    pictures.push_back({.name = "ui/a", .width = 20.5 + i * 37 % 170, .height = 20.5 + i * 53 % 90});
  }
  for (const Page& page : LayOut(pictures)) EXPECT_TRUE(page.width % 2 == 0 && page.height % 2 == 0);
}

}  // namespace
}  // namespace plosk::art
