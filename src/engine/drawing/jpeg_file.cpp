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
  jpeg_progress_mgr progress{};
  jpeg_decompress_struct info{};
  std::string_view bytes;
};

namespace {

// Each scan of a file in several is a pass over all of the picture's coefficients, and the format sets no bound on
// their number: a small file can hold thousands of legal ones, each refining one coefficient by a bit (one of 200 KB
// in 704 scans took the decoder a second at the pixel limit). Pictures saved in several scans take about ten. The
// memory needs no bound of its own: such a file holds all its coefficients at once, but read as RGBA it has three
// components at most, two bytes a pixel each, and the pixel limit bounds those.
constexpr int kMostScans = 100;

[[noreturn]] void Refuse(j_common_ptr info, std::string_view why) {
  LogError("Cannot decode a picture: {}", why);
  std::longjmp(reinterpret_cast<JpegDecoding*>(info->err)->jump, 1);
}

[[noreturn]] void Fail(j_common_ptr info) {
  char message[JMSG_LENGTH_MAX] = {};
  (*info->err->format_message)(info, message);
  Refuse(info, message);
}

void CountScans(j_common_ptr info) {
  // A text made here would be alive as the jump passes over its destructor.
  static constexpr std::string_view kTooMany = "more than 100 scans";
  static_assert(kMostScans == 100);
  if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMostScans) Refuse(info, kTooMany);
}

// A warning is of damaged data, such as a file that ends early, which the decoder would fill out with grey. Messages
// of other levels only trace the decoding.
void FailOnWarning(j_common_ptr info, int level) {
  if (level < 0) Fail(info);
}

bool ReadInfo(JpegDecoding& decoder) {
  if (setjmp(decoder.jump) != 0) return false;
  jpeg_create_decompress(&decoder.info);
  decoder.info.progress = &decoder.progress;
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
  decoder->progress.progress_monitor = CountScans;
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
