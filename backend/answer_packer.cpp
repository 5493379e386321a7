#include "backend/answer_packer.hpp"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace plosk::backend {
namespace {

// A gzip member's header, as the system's library writes it: deflate, no name, no time, made on Unix.
constexpr char kHeader[] = {'\x1f', '\x8b', 8, 0, 0, 0, 0, 0, 0, 3};
// The last block of a deflate stream: final, of fixed codes, holding only its end.
constexpr char kLastBlock[] = {3, 0};
// An answer's own part shorter than this is stored as it is: the names and marks between the tables would take more
// to compress than they spare.
constexpr size_t kLeastDeflated = 1024;

const Bytef* Bytes(std::string_view text) { return reinterpret_cast<const Bytef*>(text.data()); }

void AppendLittleEndian(std::string& into, uint32_t value, int bytes = 4) {
  for (int byte = 0; byte < bytes; ++byte) into += static_cast<char>(value >> (8 * byte));
}

// The text as deflate blocks that end on a whole byte and leave the stream open, so that others can follow them.
std::string Deflate(std::string_view text) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("cannot compress");
  std::string deflated(deflateBound(&stream, text.size()) + 16, '\0');
  stream.next_in = const_cast<Bytef*>(Bytes(text));
  stream.avail_in = static_cast<uInt>(text.size());
  do {
    if (stream.total_out == deflated.size()) deflated.resize(2 * deflated.size());
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(deflated.size() - stream.total_out);
    deflate(&stream, Z_SYNC_FLUSH);
  } while (stream.avail_in > 0 || stream.avail_out == 0);
  deflated.resize(stream.total_out);
  deflateEnd(&stream);
  return deflated;
}

// The text as a stored block, which costs nothing to make, for a text shorter than kLeastDeflated.
void AppendStored(std::string& into, std::string_view text) {
  const auto length = static_cast<uint16_t>(text.size());
  into +=
      '\0';  // Neither the last block nor compressed; it begins on a whole byte, as every block before it ends on one.
  AppendLittleEndian(into, length, 2);
  AppendLittleEndian(into, static_cast<uint16_t>(~length), 2);
  into.append(text);
}

}  // namespace

std::string AnswerPacker::Pack(const AnswerBody& body) {
  // A text that only this packer still holds belongs to a table built again since.
  std::erase_if(kept, [](const Packed& packed) { return packed.text.use_count() == 1; });
  // Room for it all at once: the kept texts deflated, and the answer's own parts as they stand, which is at most what
  // a stored or deflated part takes beyond a few bytes.
  size_t room = sizeof kHeader + sizeof kLastBlock + 8;
  body.ForEachPart([&](std::string_view text, const SharedText* shared) {
    room += shared ? PackedOf(*shared).deflated.size() : text.size() + 16;
  });
  std::string packed;
  packed.reserve(room);
  packed.append(kHeader, sizeof kHeader);
  uLong crc = crc32(0, nullptr, 0);
  uint64_t length = 0;
  body.ForEachPart([&](std::string_view text, const SharedText* shared) {
    if (text.empty()) return;
    uLong partCrc = 0;
    if (shared) {
      const Packed& part = PackedOf(*shared);
      packed += part.deflated;
      partCrc = part.crc;
    } else {
      if (text.size() < kLeastDeflated) {
        AppendStored(packed, text);
      } else {
        packed += Deflate(text);
      }
      partCrc = crc32(0, Bytes(text), static_cast<uInt>(text.size()));
    }
    crc = crc32_combine(crc, partCrc, static_cast<z_off_t>(text.size()));
    length += text.size();
  });
  packed.append(kLastBlock, sizeof kLastBlock);
  AppendLittleEndian(packed, static_cast<uint32_t>(crc));
  AppendLittleEndian(packed, static_cast<uint32_t>(length));
  return packed;
}

const AnswerPacker::Packed& AnswerPacker::PackedOf(const SharedText& text) {
  const auto found = std::ranges::find(kept, text, &Packed::text);
  if (found != kept.end()) return *found;
  return kept.emplace_back(text, Deflate(*text), crc32(0, Bytes(*text), static_cast<uInt>(text->size())));
}

}  // namespace plosk::backend
