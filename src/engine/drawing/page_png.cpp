/*
 * Decodes a PNG of the packer's form in two steps that hand over a PagePng. ReadPagePng walks the
 * chunks, checks them and gathers the size and the compressed stream; InflatePage then inflates
 * that stream into the caller's buffer and turns the filtered rows into pixels in place.
 * InflatePage relies on the size that ReadPagePng stored, so it is for a page that came back as
 * Packed, with a buffer of at least InflatingRoom bytes.
 */
#include "engine/drawing/page_png.hpp"

#include <libdeflate.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace plosk {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPixelBytes = 4;

// The caller makes sure that four bytes lie at `at`. The cast matters where char is signed: a byte
// from 0x80 up would otherwise spread its sign over the higher bits.
uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (size_t i = at; i < at + 4; ++i) number = number << 8 | static_cast<uint8_t>(bytes[i]);
  return number;
}

// The header's depth, colour type, compression, filter method and interlacing, as the packer writes them.
constexpr std::array<uint8_t, 5> kPackedForm = {8, 6, 0, 0, 0};

PagePngForm ReadHeader(std::string_view data, PagePng& page) {
  if (data.size() != 13) return PagePngForm::Damaged;
  const uint32_t width = BigEndianAt(data, 0), height = BigEndianAt(data, 4);
  // Bounded so that the casts to int below keep the value.
  if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) return PagePngForm::Damaged;
  page.width = static_cast<int>(width);
  page.height = static_cast<int>(height);
  return std::memcmp(data.data() + 8, kPackedForm.data(), kPackedForm.size()) == 0 ? PagePngForm::Packed
                                                                                   : PagePngForm::Other;
}

// The case of a chunk type's first letter is its bit 0x20: `IDAT` is critical, `tEXt` is not.
bool IsCritical(std::string_view type) { return (type[0] & 0x20) == 0; }

// Picks the neighbour nearest to left + up - upLeft, ties going to left, then to up. For 50, 60
// and 52 the guess is 58, at distances 8, 2 and 6, so up is taken.
uint8_t Paeth(uint8_t left, uint8_t up, uint8_t upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Undoes one row's filter from `row` into `out`, which may lie up to a row before it in the same room: each byte is
// read before any write can reach it. `prior` is the row above, already undone, or null for the first.
bool Unfilter(uint8_t type, const uint8_t* row, uint8_t* out, const uint8_t* prior, size_t length) {
  const auto up = [prior](size_t i) -> int { return prior ? prior[i] : 0; };
  // Reads the output, not the input: the same channel of the pixel before, already undone.
  const auto left = [out](size_t i) -> int { return i >= kPixelBytes ? out[i - kPixelBytes] : 0; };
  const auto upLeft = [prior](size_t i) -> int { return prior && i >= kPixelBytes ? prior[i - kPixelBytes] : 0; };
  switch (type) {
    case 0: std::memmove(out, row, length); return true;
    case 1:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(row[i] + left(i));
      return true;
    case 2:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(row[i] + up(i));
      return true;
    case 3:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(row[i] + (left(i) + up(i)) / 2);
      return true;
    case 4:
      for (size_t i = 0; i < length; ++i) {
        out[i] = static_cast<uint8_t>(row[i] + Paeth(static_cast<uint8_t>(left(i)), static_cast<uint8_t>(up(i)),
                                                     static_cast<uint8_t>(upLeft(i))));
      }
      return true;
    default: return false;
  }
}

}  // namespace

PagePngForm ReadPagePng(std::string_view bytes, PagePng& page) {
  if (!bytes.starts_with(kSignature)) return PagePngForm::Damaged;
  PagePngForm form = PagePngForm::Damaged;
  page.deflated.clear();
  bool isFirst = true;
  for (size_t at = kSignature.size(); bytes.size() - at >= 12;) {
    const uint32_t length = BigEndianAt(bytes, at);
    // Twelve bytes are the chunk's length, type and checksum. Past this check `at` cannot run
    // beyond the end, so the loop's subtraction cannot wrap.
    if (length > bytes.size() - at - 12) return PagePngForm::Damaged;
    const std::string_view typed = bytes.substr(at + 4, 4 + length), type = typed.substr(0, 4), data = typed.substr(4);
    const auto* checked = reinterpret_cast<const uint8_t*>(typed.data());
    if (libdeflate_crc32(0, checked, typed.size()) != BigEndianAt(bytes, at + 8 + length)) return PagePngForm::Damaged;
    at += 12 + length;
    // Refuses both a first chunk that is not the header and a second header later.
    if (isFirst != (type == "IHDR")) return PagePngForm::Damaged;
    if (std::exchange(isFirst, false)) {
      form = ReadHeader(data, page);
      if (form != PagePngForm::Packed) return form;
    } else if (type == "IDAT") {
      page.deflated.append(data);
    } else if (type == "IEND") {
      return page.deflated.empty() ? PagePngForm::Damaged : form;
    } else if (IsCritical(type)) {
      // A palette in a file of true colour is only a suggestion; any other critical chunk is libpng's to judge.
      if (type != "PLTE") return PagePngForm::Other;
    }
  }
  return PagePngForm::Damaged;
}

// A page of 2 x 3 pixels needs 3 * (1 + 8) = 27 bytes, of which the pixels fill 24 in the end.
size_t InflatingRoom(const PagePng& page) {
  return static_cast<size_t>(page.height) * (1 + kPixelBytes * static_cast<size_t>(page.width));
}

bool InflatePage(const PagePng& page, uint8_t* room) {
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) return false;
  const size_t roomBytes = InflatingRoom(page);
  // Given a place for the count, libdeflate calls a stream that ends short a success, so the count
  // is compared as well.
  size_t inflated = 0;
  // The stream's own checksum of the rows is checked here too.
  if (libdeflate_zlib_decompress(inflater.get(), page.deflated.data(), page.deflated.size(), room, roomBytes,
                                 &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != roomBytes)
    return false;
  const size_t rowBytes = kPixelBytes * static_cast<size_t>(page.width);
  // Goes from top to bottom, since a row needs the finished one above and is written in front of
  // its own input. At width 2, row 3 is read from byte 28 and written from byte 24.
  for (size_t row = 0; row < static_cast<size_t>(page.height); ++row) {
    const uint8_t* filtered = room + row * (rowBytes + 1);
    uint8_t* out = room + row * rowBytes;
    if (!Unfilter(filtered[0], filtered + 1, out, row ? out - rowBytes : nullptr, rowBytes)) return false;
  }
  return true;
}

}  // namespace plosk
