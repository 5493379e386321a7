#include "playerdata/records/encodings.hpp"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace plosk {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr size_t kChunkBytes = 64 << 10;
constexpr size_t kMaxUnpackedBytes = 64 << 20;

// For each place in a group of four characters, each character's six bits where they go in the group's three bytes, or
// a bit above those for a character that is not of the alphabet. The stored tables are large, and OpenSSL's decoder
// takes more than twice the instructions over them.
constexpr uint32_t kNotBase64 = 1u << 31;
constexpr auto kBase64Bits = [] {
  std::array<std::array<uint32_t, 256>, 4> bits{};
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  for (int place = 0; place < 4; ++place) {
    bits[place].fill(kNotBase64);
    for (uint32_t i = 0; i < kAlphabet.size(); ++i)
      bits[place][static_cast<unsigned char>(kAlphabet[i])] = i << (18 - 6 * place);
  }
  return bits;
}();

// The group's 24 bits, with kNotBase64 set if any character is not of the alphabet.
uint32_t GroupBits(const char* in) {
  const auto bits = [&](int place) { return kBase64Bits[place][static_cast<unsigned char>(in[place])]; };
  return bits(0) | bits(1) | bits(2) | bits(3);
}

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

std::optional<std::string> DecodeBase64(std::string text) {
  if (text.size() % 4 != 0) return std::nullopt;
  if (text.empty()) return text;
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
  // The padding is read as zero bits, of which no byte is kept.
  std::array<char, 4> last{'A', 'A', 'A', 'A'};
  const size_t lastGroup = text.size() - 4;
  std::ranges::copy(std::string_view(text).substr(lastGroup, 4 - padding), last.begin());
  // Each group's bytes go where its characters were, or before: three for four, written as four of which the next
  // group writes over the last, once its own characters are read.
  uint32_t seen = 0;
  char* out = text.data();
  for (size_t at = 0; at < lastGroup; at += 4, out += 3) {
    const uint32_t bits = GroupBits(text.data() + at);
    seen |= bits;
    const uint32_t inOrder = std::endian::native == std::endian::little ? __builtin_bswap32(bits << 8) : bits << 8;
    std::memcpy(out, &inOrder, sizeof inOrder);
  }
  const uint32_t bits = GroupBits(last.data());
  seen |= bits;
  for (int i = 0; i < 3; ++i) out[i] = static_cast<char>(bits >> (16 - 8 * i));
  if (seen & kNotBase64) return std::nullopt;
  text.resize(text.size() / 4 * 3 - padding);
  return text;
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
