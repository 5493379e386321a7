#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/files.hpp"

namespace plosk {

struct PngDecoding;

// A PNG in memory, read as straight-alpha RGBA of eight bits a channel, whatever its colour type, depth, transparent
// colour or interlacing. The header is read first, so that the caller can check the size before any room is made for
// the pixels. A damaged file is refused and logged, naming `what`.
class PngReader {
 public:
  // A page whose chunks' checksums were already checked, as they cover every byte of its file, skips them.
  enum class Checks { All, SkipChecksums };

  PngReader(std::string_view bytes, Checks checks, std::string_view what);
  ~PngReader();
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  // False if the file is not a PNG or its header is damaged; the size is known after it.
  bool ReadHeader();
  int Width() const { return width; }
  int Height() const { return height; }
  // Into rows `pitch` bytes apart, four bytes a pixel; false if the pixels are damaged or end early.
  bool ReadPixels(uint8_t* pixels, size_t pitch);

 private:
  std::unique_ptr<PngDecoding> decoder;
  int width = 0;
  int height = 0;
};

// Rows of eight-bit red, green and blue, `pitch` bytes apart, as a PNG file; false if it cannot be written.
bool WritePng(const Path& file, int width, int height, const uint8_t* rgb, size_t pitch);

}  // namespace plosk
