#include "playerdata/records/encodings.hpp"

#define ZLIB_CONST
#include <openssl/evp.h>
#include <zlib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__)
// Thirty-two characters at once, where the processor can look up bytes in a table of sixteen, sixteen of them in each
// half of a register, in one instruction (any of the last ten years): a character is of the alphabet if none of the
// classes that its low half rules out is one of those that its high half rules out, and the value to add to it is found
// from its high half ('/' apart, which shares its high half with '+'). Returns the place of the first group that it
// left, all before it decoded at `decoded`, which it moves past them; it stops before a block with a character that is
// not of the alphabet, which the groups' own loop then refuses, and before the last `keep` bytes. Each half's twelve
// bytes are joined to twenty-four, written as thirty-two, of which the next block writes over the last eight: the text
// is decoded in place, and what is written never reaches characters not yet read.
__attribute__((target("avx2"))) size_t DecodeBlocks(char* text, size_t size, size_t keep, char*& decoded) {
  const __m256i lowClasses = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A));
  const __m256i highClasses = _mm256_broadcastsi128_si256(
      _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10));
  const __m256i shifts =
      _mm256_broadcastsi128_si256(_mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0));
  const __m256i lowHalves = _mm256_set1_epi8(0x0F);
  const __m256i slash = _mm256_set1_epi8('/');
  const __m256i pairs = _mm256_set1_epi32(0x01400140);
  const __m256i groups = _mm256_set1_epi32(0x00011000);
  const __m256i inOrder =
      _mm256_broadcastsi128_si256(_mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
  const __m256i joined = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
  size_t at = 0;
  char* out = decoded;
  for (; at + 32 + keep <= size; at += 32, out += 24) {
    const __m256i chars = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(text + at));
    const __m256i high = _mm256_and_si256(_mm256_srli_epi32(chars, 4), lowHalves);
    const __m256i refused = _mm256_and_si256(_mm256_shuffle_epi8(lowClasses, _mm256_and_si256(chars, lowHalves)),
                                             _mm256_shuffle_epi8(highClasses, high));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(refused, _mm256_setzero_si256())) != -1) break;
    const __m256i shift = _mm256_shuffle_epi8(shifts, _mm256_add_epi8(_mm256_cmpeq_epi8(chars, slash), high));
    const __m256i values = _mm256_add_epi8(chars, shift);
    const __m256i bits = _mm256_madd_epi16(_mm256_maddubs_epi16(values, pairs), groups);
    const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(bits, inOrder), joined);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
  }
  decoded = out;
  return at;
}

size_t DecodeFastBlocks(char* text, size_t size, size_t keep, char*& out) {
  static const bool kCanDecodeBlocks = __builtin_cpu_supports("avx2");
  return kCanDecodeBlocks ? DecodeBlocks(text, size, keep, out) : 0;
}
#else
size_t DecodeFastBlocks(char*, size_t, size_t, char*&) { return 0; }
#endif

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
  char* const in = text.data();
  char* out = in;
  // The last group is left to the loop below, which reads its padding as zero bits.
  for (size_t at = DecodeFastBlocks(in, text.size(), 4, out); at < lastGroup; at += 4, out += 3) {
    const uint32_t bits = GroupBits(in + at);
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
