/*
 * Lays pictures out in rows as one SVG that links to their cached rasters, then has it rasterised
 * to the PNG. The rasters must already be in the cache.
 */
#include "contact_sheet.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace plosk::art {
namespace {

constexpr double kSheetWidth = 1200;
constexpr double kGap = 8;
constexpr double kCaptionHeight = 24;
// An estimate for the sheet's font size of 8, as the text is not measured.
constexpr double kLetterWidth = 4.8;
constexpr double kZoom = 1.5;

}  // namespace

void WriteContactSheet(std::span<const Picture> pictures, const RasterCache& cache, const Path& png) {
  std::string body;
  double x = kGap, top = kGap, bottom = kGap, right = 0;
  for (const Picture& picture : pictures) {
    const std::string caption = picture.name.substr(picture.name.rfind('/') + 1);
    // A long caption widens its column: 20 letters take 96 units even under a picture 40 wide.
    const double width = std::max(picture.width, kLetterWidth * static_cast<double>(caption.size()));
    if (x + width > kSheetWidth) {
      x = kGap;
      // The next row starts below the tallest picture so far, with its caption included in
      // `bottom`.
      top = bottom;
    }
    // The group's origin is the middle of the column, so the image starts half its width to the
    // left and the centred text needs no offset.
    body += fmt::format(R"svg(<g transform="translate({} {})"><image href="{}" x="{}" width="{}" height="{}"/>)svg",
                        x + width / 2, top, cache.FileOf(picture).lexically_relative(cache.folder).string(),
                        -picture.width / 2, picture.width, picture.height);
    body += fmt::format(R"(<text y="{}">{}</text><text y="{}" opacity=".5">{}x{}</text></g>)", picture.height + 9,
                        caption, picture.height + 18, picture.width, picture.height);
    x += width + kGap;
    right = std::max(right, x);
    bottom = std::max(bottom, top + picture.height + kCaptionHeight);
  }
  // Beside the pictures, since rsvg-convert follows no link out of a file's own folder.
  const Path svg = cache.folder / "sheet.svg";
  WriteFile(svg, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" fill="#fff" font-size="8")"
                             R"( font-family="sans-serif" text-anchor="middle">)"
                             R"(<rect width="100%" height="100%" fill="#46338a"/>{}</svg>)",
                             right, bottom, body));
  // Sheet units become pixels here: 1000 units wide gives 1500 pixels.
  Rasterise(svg, png, static_cast<int>(right * kZoom), static_cast<int>(bottom * kZoom));
}

}  // namespace plosk::art
