/*
 * Turns laid-out pages into PNG files and the atlas.json that tells where each sprite lies. Pages
 * that are no longer used go first, then the rest are checked and drawn in parallel, and the
 * description is written last. A text record for each page, kept in the cache folder, lets a later
 * run skip pages that would come out the same.
 */
#include "atlas.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bitmap.hpp"
#include "common/parallel.hpp"
#include "engine/core/json.hpp"

namespace plosk::art {
namespace {

// The page at half its size, beside it.
std::string HalfFile(const Page& page) { return Path(page.file).stem().string() + "_half.png"; }

// The record holds the page's size and each sprite's cached file and place. A changed picture is
// therefore noticed only through the name of its cached file or its place.
void WritePage(const Page& page, const RasterCache& cache, const Path& folder) {
  std::string contents = fmt::format("{} {}\n", page.width, page.height);
  for (const auto& [picture, x, y] : page.sprites) {
    contents += fmt::format("{} {} {}\n", cache.FileOf(*picture).string(), x, y);
  }
  const Path record = cache.folder / (page.file + ".txt");
  const bool written = FileExists(folder / page.file) && FileExists(folder / HalfFile(page));
  if (written && ReadFile(record) == contents) return;

  Bitmap bitmap(page.width, page.height);
  for (const auto& [picture, x, y] : page.sprites) {
    Bitmap sprite = Bitmap::Load(cache.FileOf(*picture));
    // Before pasting, so that the border repeats the bled colours too.
    sprite.Bleed();
    bitmap.PasteExtruded(sprite, x, y, kExtrusion);
  }
  // Removed before the images are touched: if saving fails halfway, no record vouches for the page
  // and the next run draws it again.
  RemovePath(record);
  bitmap.Save(folder / page.file);
  bitmap.Halved().Save(folder / HalfFile(page));
  WriteFile(record, contents);
}

Json Describe(std::span<const Page> pages) {
  Json atlas = {{"pages", Json::array()}, {"sprites", Json::object()}};
  for (const Page& page : pages) {
    for (const auto& [picture, x, y] : page.sprites) {
      // The page's index is the number of pages listed so far, so a page may be added only after
      // its sprites. `w` and `h` are pixels, `width` and `height` the picture's own size.
      Json sprite = {{"page", atlas["pages"].size()},
                     {"x", x},
                     {"y", y},
                     {"w", picture->PixelWidth()},
                     {"h", picture->PixelHeight()},
                     {"width", picture->width},
                     {"height", picture->height}};
      if (picture->slice) sprite["slice"] = *picture->slice;
      atlas["sprites"][picture->name] = std::move(sprite);
    }
    atlas["pages"].push_back(
        {{"file", page.file}, {"half", HalfFile(page)}, {"width", page.width}, {"height", page.height}});
  }
  return atlas;
}

void RemoveOtherPages(std::span<const Page> pages, const Path& folder) {
  for (const Path& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.filename().string();
    const bool used =
        std::ranges::any_of(pages, [&](const Page& page) { return name == page.file || name == HalfFile(page); });
    // Other kinds of file, such as atlas.json, stay.
    if (file.extension() == ".png" && !used) RemovePath(file);
  }
}

}  // namespace

void WriteAtlas(std::span<const Page> pages, const RasterCache& cache, const Path& folder) {
  // Has to exist before RemoveOtherPages lists it, since listing a missing folder throws.
  create_directories(folder);
  RemoveOtherPages(pages, folder);
  ForEachInParallel(pages, [&](const Page& page) { WritePage(page, cache, folder); });
  if (!WriteFile(folder / "atlas.json", Describe(pages).dump())) throw std::runtime_error("cannot write atlas.json");
}

}  // namespace plosk::art
