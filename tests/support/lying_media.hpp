#pragma once

#include <cstdint>
#include <string>

#include "engine/core/files.hpp"

namespace plosk {

// Pictures and videos whose headers claim another size than their few pixels: a test of the bound needs no gigabytes.

inline uint32_t PngChecksum(std::string_view bytes) {
  uint32_t crc = 0xffffffff;
  for (const char byte : bytes) {
    crc ^= static_cast<uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

inline void PutBigEndian(std::string& bytes, size_t at, uint32_t number, int length) {
  for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<char>(number >> (8 * (length - 1 - i)));
}

// The shipped icon, a few kilobytes, with a header that claims this size and whose checksum is right.
inline std::string PngClaiming(uint32_t width, uint32_t height) {
  std::string bytes = ReadFile(ContentFolder() / "promo/pond_icon.png").value();
  PutBigEndian(bytes, 16, width, 4);
  PutBigEndian(bytes, 20, height, 4);
  PutBigEndian(bytes, 29, PngChecksum(std::string_view(bytes).substr(12, 17)), 4);
  return bytes;
}

}  // namespace plosk
