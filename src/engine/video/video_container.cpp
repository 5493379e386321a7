#include "engine/video/video_container.hpp"

#include <bit>
#include <fstream>
#include <span>
#include <string_view>

namespace plosk {
namespace {

using Bytes = std::span<const uint8_t>;

// The container's headers come before or after the pictures and are small; more than this is refused unread.
constexpr uint64_t kMaxHeaderBytes = uint64_t{4} << 20;

uint64_t BigEndian(Bytes bytes) {
  uint64_t value = 0;
  for (const uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

std::string_view Text(Bytes bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

std::optional<std::string> ReadAt(std::ifstream& in, uint64_t offset, uint64_t size) {
  std::string bytes(size, '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

Bytes AsBytes(const std::string& bytes) { return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}; }

// MP4: boxes of a 32-bit size (1 for a 64-bit one after the type, 0 for the rest of its parent) and a 4-letter type.
struct Box {
  std::string_view type;
  Bytes body;
};

std::optional<Box> NextBox(Bytes& rest) {
  if (rest.size() < 8) return std::nullopt;
  uint64_t size = BigEndian(rest.first(4)), header = 8;
  if (size == 1) {
    if (rest.size() < 16) return std::nullopt;
    size = BigEndian(rest.subspan(8, 8));
    header = 16;
  } else if (size == 0) {
    size = rest.size();
  }
  if (size < header || size > rest.size()) return std::nullopt;
  const Box box{Text(rest.subspan(4, 4)), rest.subspan(header, size - header)};
  rest = rest.subspan(size);
  return box;
}

std::optional<Bytes> Child(Bytes parent, std::string_view type) {
  while (const auto box = NextBox(parent))
    if (box->type == type) return box->body;
  return std::nullopt;
}

// A track whose handler is "vide", and the size of its first sample description.
std::optional<PictureSize> Mp4VideoTrack(Bytes track) {
  const auto media = Child(track, "mdia");
  const auto handler = media ? Child(*media, "hdlr") : std::nullopt;
  if (!handler || handler->size() < 12 || Text(handler->subspan(8, 4)) != "vide") return std::nullopt;
  auto table = Child(*media, "minf");
  if (table) table = Child(*table, "stbl");
  if (table) table = Child(*table, "stsd");
  // The table's version, flags and count, then the entry's size, type and first 8 bytes, 16 bytes of fields and its
  // width and height.
  constexpr size_t kWidthAt = 8 + 16 + 16;
  if (!table || table->size() < kWidthAt + 4) return std::nullopt;
  return PictureSize{static_cast<int>(BigEndian(table->subspan(kWidthAt, 2))),
                     static_cast<int>(BigEndian(table->subspan(kWidthAt + 2, 2)))};
}

// The top-level boxes are walked in the file, as the pictures between them may be large; only the headers are read.
std::optional<PictureSize> ReadMp4(std::ifstream& in, uint64_t fileSize) {
  for (uint64_t offset = 0; offset + 8 <= fileSize;) {
    const auto head = ReadAt(in, offset, std::min<uint64_t>(16, fileSize - offset));
    if (!head) return std::nullopt;
    uint64_t size = BigEndian(AsBytes(*head).first(4)), header = 8;
    if (size == 1 && head->size() == 16) {
      size = BigEndian(AsBytes(*head).subspan(8, 8));
      header = 16;
    } else if (size == 0) {
      size = fileSize - offset;
    }
    if (size < header || size > fileSize - offset) return std::nullopt;
    if (head->compare(4, 4, "moov") == 0) {
      if (size > kMaxHeaderBytes) return std::nullopt;
      const auto movie = ReadAt(in, offset + header, size - header);
      if (!movie) return std::nullopt;
      Bytes tracks = AsBytes(*movie);
      while (const auto box = NextBox(tracks))
        if (box->type == "trak")
          if (const auto picture = Mp4VideoTrack(box->body)) return picture;
      return std::nullopt;
    }
    offset += size;
  }
  return std::nullopt;
}

// Matroska and WebM: elements of a variable-length id and size, the size's leading bits counting its length.
struct Element {
  uint32_t id;
  Bytes body;
};

std::optional<uint64_t> VarInt(Bytes& rest, bool keepMarker) {
  if (rest.empty() || rest[0] == 0) return std::nullopt;
  const size_t length = std::countl_zero(rest[0]) + 1;
  if (length > 8 || rest.size() < length) return std::nullopt;
  uint64_t value = keepMarker ? rest[0] : rest[0] & (0xff >> length);
  for (size_t i = 1; i < length; ++i) value = value << 8 | rest[i];
  rest = rest.subspan(length);
  return value;
}

std::optional<Element> NextElement(Bytes& rest) {
  Bytes cursor = rest;
  const auto id = VarInt(cursor, /*keepMarker=*/true);
  const auto size = id ? VarInt(cursor, /*keepMarker=*/false) : std::nullopt;
  if (!size || *id > 0xffffffff) return std::nullopt;
  // Only the head of the file is read, and a segment may also be of unknown size: either runs to the end of it.
  const uint64_t length = std::min<uint64_t>(*size, cursor.size());
  const Element element{static_cast<uint32_t>(*id), cursor.first(length)};
  rest = cursor.subspan(length);
  return element;
}

std::optional<Bytes> ChildElement(Bytes parent, uint32_t id) {
  while (const auto element = NextElement(parent))
    if (element->id == id) return element->body;
  return std::nullopt;
}

std::optional<PictureSize> ReadMatroska(Bytes file) {
  constexpr uint32_t kHeader = 0x1A45DFA3, kDocType = 0x4282, kSegment = 0x18538067, kTracks = 0x1654AE6B,
                     kTrack = 0xAE, kTrackType = 0x83, kVideo = 0xE0, kWidth = 0xB0, kHeight = 0xBA;
  constexpr uint64_t kVideoTrack = 1;
  Bytes rest = file;
  const auto header = NextElement(rest);
  if (!header || header->id != kHeader) return std::nullopt;
  const auto docType = ChildElement(header->body, kDocType);
  if (!docType || (Text(*docType) != "webm" && Text(*docType) != "matroska")) return std::nullopt;
  const auto segment = ChildElement(rest, kSegment);
  const auto tracks = segment ? ChildElement(*segment, kTracks) : std::nullopt;
  if (!tracks) return std::nullopt;
  for (Bytes entries = *tracks; const auto entry = NextElement(entries);) {
    if (entry->id != kTrack) continue;
    const auto type = ChildElement(entry->body, kTrackType);
    const auto video = ChildElement(entry->body, kVideo);
    if (!type || type->size() > 8 || BigEndian(*type) != kVideoTrack || !video) continue;
    const auto width = ChildElement(*video, kWidth), height = ChildElement(*video, kHeight);
    if (!width || !height || width->size() > 4 || height->size() > 4) return std::nullopt;
    return PictureSize{static_cast<int>(std::min<uint64_t>(BigEndian(*width), INT32_MAX)),
                       static_cast<int>(std::min<uint64_t>(BigEndian(*height), INT32_MAX))};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> ReadVideoTrack(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<uint64_t>(in.tellg());
  const auto start = ReadAt(in, 0, std::min<uint64_t>(fileSize, 4));
  if (!start || start->size() < 4) return std::nullopt;
  // A Matroska stream's tracks come before its first cluster, near the start.
  if (BigEndian(AsBytes(*start)) == 0x1A45DFA3) {
    const auto head = ReadAt(in, 0, std::min(fileSize, kMaxHeaderBytes));
    return head ? ReadMatroska(AsBytes(*head)) : std::nullopt;
  }
  return ReadMp4(in, fileSize);
}

}  // namespace plosk
