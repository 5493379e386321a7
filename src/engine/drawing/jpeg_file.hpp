#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace plosk {

struct JpegDecoding;

// A JPEG in memory, grey or colour, read as opaque RGBA of eight bits a channel. The header is read first, so that the
// caller can check the size before any room is made for the pixels. A file that the decoder finds damaged or cut short
// is refused and logged, rather than patched up with grey.
class JpegReader {
 public:
  explicit JpegReader(std::string_view bytes);
  ~JpegReader();
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;

  // False if the file is not a JPEG or its header is damaged; the size is known after it.
  bool ReadHeader();
  int Width() const { return width; }
  int Height() const { return height; }
  // Into rows `pitch` bytes apart, four bytes a pixel; false if the pixels are damaged or end early.
  bool ReadPixels(uint8_t* pixels, size_t pitch);

 private:
  std::unique_ptr<JpegDecoding> decoder;
  int width = 0;
  int height = 0;
};

}  // namespace plosk
