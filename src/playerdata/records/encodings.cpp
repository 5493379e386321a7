#include "playerdata/records/encodings.hpp"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

namespace plosk {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr size_t kChunkBytes = 64 << 10;
constexpr size_t kMaxUnpackedBytes = 64 << 20;

// Runs `step` over all of the input, until the stream ends, fails or grows past `limit`.
std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), size_t limit) {
  stream.next_in = Bytes(input);
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  int status = Z_OK;
  do {
    output.resize(stream.total_out + kChunkBytes);
    stream.next_out = Bytes(output) + stream.total_out;
    stream.avail_out = kChunkBytes;
    status = step(&stream, Z_FINISH);
  } while ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0 && stream.total_out < limit);
  if (status != Z_STREAM_END) return std::nullopt;
  output.resize(stream.total_out);
  return output;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Bytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int length = EVP_DecodeBlock(Bytes(bytes), Bytes(text), static_cast<int>(text.size()));
  // The decoder turns padding into zero bytes.
  const int padding = static_cast<int>(text.ends_with("=")) + static_cast<int>(text.ends_with("=="));
  if (length < padding) return std::nullopt;
  bytes.resize(length - padding);
  return bytes;
}

std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY);
  std::optional<std::string> packed = Pump(stream, bytes, deflate, std::string::npos);
  deflateEnd(&stream);
  return std::move(packed).value();
}

std::optional<std::string> Gunzip(std::string_view bytes) {
  z_stream stream{};
  inflateInit2(&stream, kGzipWindow);
  std::optional<std::string> unpacked = Pump(stream, bytes, inflate, kMaxUnpackedBytes);
  inflateEnd(&stream);
  return unpacked;
}

}  // namespace plosk
