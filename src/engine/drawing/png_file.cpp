/*
 * Reads a PNG from memory as RGBA and writes RGB rows to a PNG file, both through libpng. A
 * PngReader goes through its constructor, ReadHeader and then ReadPixels, with a PngDecoding as
 * the state that libpng's callbacks get back by pointer. When libpng fails, the callback logs the
 * message and jumps to the setjmp of the helper that made the call, which returns false to the
 * caller.
 */
#include "engine/drawing/png_file.hpp"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.hpp"

// libpng reports a failure by a long jump back to the last setjmp. Each function here that calls it holds nothing with
// a destructor, and makes room for pixels only between its calls, so that a jump skips none of ours.

namespace plosk {

// Stays at one address while libpng holds pointers to it. `bytes` is only a view, so the file's
// contents must outlive the reader; `what` is a copy, for messages that come later.
struct PngDecoding {
  std::string_view bytes;
  size_t at = 0;
  PngReader::Checks checks;
  std::string what;
  png_structp png = nullptr;
  png_infop info = nullptr;
};

namespace {

void ReadFromMemory(png_structp png, png_bytep into, size_t length) {
  auto& source = *static_cast<PngDecoding*>(png_get_io_ptr(png));
  // libpng expects the whole length or an error. png_error does not return, so the copy below
  // never runs past the end.
  if (length > source.bytes.size() - source.at) png_error(png, "the file ends early");
  std::memcpy(into, source.bytes.data() + source.at, length);
  source.at += length;
}

void FailToRead(png_structp png, png_const_charp message) {
  LogError("Cannot decode {}: {}", static_cast<PngDecoding*>(png_get_error_ptr(png))->what, message);
  // libpng's error handler must not return; the 1 is what setjmp then gives, telling the jump from
  // the first pass.
  png_longjmp(png, 1);
}

void FailToWrite(png_structp png, png_const_charp message) {
  LogError("Cannot write a picture: {}", message);
  png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Whatever the file holds comes out as eight bits of red, green, blue and alpha.
void AskForRgba(png_structp png, png_infop info) {
  const png_byte type = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if ((type & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_expand(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS) != 0) png_set_tRNS_to_alpha(png);
  // A file without an alpha channel gets opaque pixels, with the 255 placed after blue.
  if ((type & PNG_COLOR_MASK_ALPHA) == 0) png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Comes after the requests above, as it works out the row size that they lead to, which ReadInfo
  // then checks.
  png_read_update_info(png, info);
}

bool ReadInfo(PngDecoding& decoder) {
  png_structp png = decoder.png;
  // Set anew in each helper, because a jump into a function that has already returned is
  // undefined.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &decoder, ReadFromMemory);
  if (decoder.checks == PngReader::Checks::SkipChecksums) {
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  }
  png_read_info(png, decoder.info);
  AskForRgba(png, decoder.info);
  // Callers make room for four bytes a pixel, so a longer row would be written past its end: 100
  // pixels must come to 400 bytes.
  if (png_get_rowbytes(png, decoder.info) != size_t{4} * png_get_image_width(png, decoder.info))
    png_error(png, "its pixels are not four bytes each");
  return true;
}

bool ReadRows(PngDecoding& decoder, png_bytepp rows) {
  if (setjmp(png_jmpbuf(decoder.png)) != 0) return false;
  png_read_image(decoder.png, rows);
  return true;
}

bool WriteRows(png_structp png, png_infop info, FILE* file, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}

// Row pointers into pixels of a known layout, made before libpng is called.
std::vector<png_bytep> RowsOf(uint8_t* pixels, size_t pitch, int height) {
  std::vector<png_bytep> rows(static_cast<size_t>(height));
  for (size_t row = 0; row < rows.size(); ++row) rows[row] = pixels + row * pitch;
  return rows;
}

}  // namespace

PngReader::PngReader(std::string_view bytes, Checks checks, std::string_view what)
    : decoder(new PngDecoding{.bytes = bytes, .checks = checks, .what = std::string(what)}) {
  decoder->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, decoder.get(), FailToRead, IgnoreWarning);
  if (decoder->png) decoder->info = png_create_info_struct(decoder->png);
}

// Runs before the PngDecoding itself is freed, and copes with pointers left null by a failed
// creation.
PngReader::~PngReader() { png_destroy_read_struct(&decoder->png, &decoder->info, nullptr); }

bool PngReader::ReadHeader() {
  if (!decoder->info || !ReadInfo(*decoder)) return false;
  width = static_cast<int>(png_get_image_width(decoder->png, decoder->info));
  height = static_cast<int>(png_get_image_height(decoder->png, decoder->info));
  return true;
}

// Needs a ReadHeader that succeeded, since `height` comes from there, and room for `pitch` times
// that many bytes. On false some rows may already be filled.
bool PngReader::ReadPixels(uint8_t* pixels, size_t pitch) {
  std::vector<png_bytep> rows = RowsOf(pixels, pitch, height);
  return ReadRows(*decoder, rows.data());
}

bool WritePng(const Path& file, int width, int height, const uint8_t* rgb, size_t pitch) {
  const std::unique_ptr<FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) return false;
  // libpng takes the rows as writable, but only reads them.
  std::vector<png_bytep> rows = RowsOf(const_cast<uint8_t*>(rgb), pitch, height);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailToWrite, IgnoreWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // `info` is null if either structure could not be made, so this one test covers both.
  const bool written = info && WriteRows(png, info, out.get(), width, height, rows.data());
  png_destroy_write_struct(&png, &info);
  // Flushed here because the result of the closing fclose is dropped: a full disk may show only
  // when the buffered bytes go out.
  return written && std::fflush(out.get()) == 0;
}

}  // namespace plosk
