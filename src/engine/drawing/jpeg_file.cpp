#include "engine/drawing/jpeg_file.hpp"

// The decoder's header needs the standard types first.
#include <cstdio>

#include <jpeglib.h>

#include <csetjmp>

#include "engine/core/log.hpp"

// libjpeg reports a failure through `error_exit`, which must not return: it jumps back to the last setjmp. Each
// function here that calls the decoder holds nothing with a destructor, and room for the pixels is made between its
// calls, so that a jump skips none of ours.

namespace plosk {

struct JpegDecoding {
  // First, so that the decoder's pointer to it is a pointer to the whole.
  jpeg_error_mgr errors{};
  std::jmp_buf jump{};
  jpeg_decompress_struct info{};
  std::string_view bytes;
};

namespace {

[[noreturn]] void Fail(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX] = {};
  (*info->err->format_message)(info, message);
  LogError("Cannot decode a picture: {}", message);
  std::longjmp(reinterpret_cast<JpegDecoding*>(info->err)->jump, 1);
}

// A warning is of damaged data, such as a file that ends early, which the decoder would fill out with grey. Messages
// of other levels only trace the decoding.
void FailOnWarning(j_common_ptr info, int level) {
  if (level < 0) Fail(info);
}

bool ReadInfo(JpegDecoding& decoder) {
  if (setjmp(decoder.jump) != 0) return false;
  jpeg_create_decompress(&decoder.info);
  jpeg_mem_src(&decoder.info, reinterpret_cast<const unsigned char*>(decoder.bytes.data()), decoder.bytes.size());
  jpeg_read_header(&decoder.info, TRUE);
  decoder.info.out_color_space = JCS_EXT_RGBA;
  return true;
}

bool ReadRows(JpegDecoding& decoder, uint8_t* pixels, size_t pitch) {
  jpeg_decompress_struct& info = decoder.info;
  if (setjmp(decoder.jump) != 0) return false;
  jpeg_start_decompress(&info);
  if (info.output_width != info.image_width || info.output_height != info.image_height || info.output_components != 4)
    return false;
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + info.output_scanline * pitch;
    if (jpeg_read_scanlines(&info, &row, 1) != 1) return false;
  }
  jpeg_finish_decompress(&info);
  return true;
}

}  // namespace

JpegReader::JpegReader(std::string_view bytes) : decoder(new JpegDecoding{.bytes = bytes}) {
  decoder->info.err = jpeg_std_error(&decoder->errors);
  decoder->errors.error_exit = Fail;
  decoder->errors.emit_message = FailOnWarning;
}

JpegReader::~JpegReader() { jpeg_destroy_decompress(&decoder->info); }

bool JpegReader::ReadHeader() {
  if (!ReadInfo(*decoder)) return false;
  width = static_cast<int>(decoder->info.image_width);
  height = static_cast<int>(decoder->info.image_height);
  return true;
}

bool JpegReader::ReadPixels(uint8_t* pixels, size_t pitch) { return ReadRows(*decoder, pixels, pitch); }

}  // namespace plosk
