#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plosk {

// The game's pages are PNGs of eight-bit RGBA, not interlaced, as the packer writes them. Those are decoded here
// rather than by libpng, whose inflating took more than twice as long, and in the launch the pages of the first frame
// are the largest of the game's own work before it. Every checksum is checked: a page is read from disk like any
// other file.
struct PagePng {
  int width = 0;
  int height = 0;
  // The pixel chunks' contents, joined: one zlib stream of filtered rows.
  std::string deflated;
};

enum class PagePngForm {
  Packed,
  // A PNG of another kind, or an ancillary chunk the page needs, for libpng to read.
  Other,
  Damaged,
};

// Walks the chunks, checks each one's checksum, and gathers the size and the pixels of a packed page.
PagePngForm ReadPagePng(std::string_view bytes, PagePng& page);

// The room that InflatePage needs: the filtered rows, a byte longer each than the pixels' rows.
size_t InflatingRoom(const PagePng& page);
// Inflates the rows into `room` and undoes their filters there, leaving the pixels at its start, row after row of four
// bytes a pixel; false if the stream is damaged or does not hold the rows exactly.
bool InflatePage(const PagePng& page, uint8_t* room);

}  // namespace plosk
