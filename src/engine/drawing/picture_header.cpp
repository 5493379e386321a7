#include "engine/drawing/picture_header.hpp"

namespace plosk {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr uint8_t kMarker = 0xff;

uint8_t ByteAt(std::string_view bytes, size_t at) { return static_cast<uint8_t>(bytes[at]); }

// Big-endian, as both formats write their numbers; the caller has made sure the bytes are there.
int64_t NumberAt(std::string_view bytes, size_t at, size_t length) {
  int64_t number = 0;
  for (size_t i = 0; i < length; ++i) number = number << 8 | ByteAt(bytes, at + i);
  return number;
}

// The first chunk must be the header, of a fixed length.
std::optional<PictureHeader> ReadPng(std::string_view bytes) {
  constexpr size_t kHeaderChunkEnd = 24;
  if (bytes.size() < kHeaderChunkEnd || NumberAt(bytes, 8, 4) != 13 || bytes.substr(12, 4) != "IHDR") return {};
  return PictureHeader{PictureFormat::Png, NumberAt(bytes, 16, 4), NumberAt(bytes, 20, 4)};
}

bool IsFrameHeader(uint8_t marker) {
  // Among the markers C0 to CF, C4 starts a Huffman table, C8 is reserved and CC holds arithmetic coding conditions.
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

bool StandsAlone(uint8_t marker) { return marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8); }

// Walks the segments up to the first frame header, passing over stray bytes, fill bytes and stuffed zeros as the
// decoder does, so that the size read here is the size it decodes.
std::optional<PictureHeader> ReadJpeg(std::string_view bytes) {
  size_t at = 2;
  while (true) {
    while (at < bytes.size() && ByteAt(bytes, at) != kMarker) ++at;
    while (at < bytes.size() && ByteAt(bytes, at) == kMarker) ++at;
    if (at >= bytes.size()) return {};
    const uint8_t marker = ByteAt(bytes, at++);
    if (marker == 0 || StandsAlone(marker)) continue;
    // The end of the picture or the start of its pixels, and still no size.
    if (marker == 0xd9 || marker == 0xda || at + 2 > bytes.size()) return {};
    const auto length = static_cast<size_t>(NumberAt(bytes, at, 2));
    if (length < 2) return {};
    if (IsFrameHeader(marker)) {
      // The length, the sample precision, then the height and the width.
      constexpr size_t kSizeEnd = 7;
      if (length < kSizeEnd || at + kSizeEnd > bytes.size()) return {};
      return PictureHeader{PictureFormat::Jpeg, NumberAt(bytes, at + 5, 2), NumberAt(bytes, at + 3, 2)};
    }
    at += length;
  }
}

}  // namespace

std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return ReadPng(bytes);
  if (bytes.starts_with("\xff\xd8")) return ReadJpeg(bytes);
  return {};
}

}  // namespace plosk
