#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace plosk {

// What a picture file says of itself, read before any of it is decoded.
enum class PictureFormat { Png, Jpeg };

struct PictureHeader {
  PictureFormat format;
  int64_t width;
  int64_t height;
};

// The header of a PNG or JPEG; none if the bytes are neither, or end before their size is given.
std::optional<PictureHeader> ReadPictureHeader(std::string_view bytes);

}  // namespace plosk
