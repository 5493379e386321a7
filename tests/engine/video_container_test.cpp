#include <gtest/gtest.h>

#include "engine/core/files.hpp"
#include "engine/video/video_container.hpp"
#include "support/lying_media.hpp"

namespace plosk {
namespace {

// A Matroska element whose id is written as its bytes stand and whose size takes one byte.
std::string Element(std::string_view id, std::string_view body) {
  return std::string(id) + static_cast<char>(0x80 | body.size()) + std::string(body);
}

std::string WebM(char trackType) {
  const std::string video = Element("\xB0", "\x01\x40") + Element("\xBA", std::string("\x00\xF0", 2));
  const std::string track = Element("\xAE", Element("\x83", std::string(1, trackType)) + Element("\xE0", video));
  return Element("\x1A\x45\xDF\xA3", Element("\x42\x82", "webm")) +
         // A segment of unknown size, as a stream writes it.
         "\x18\x53\x80\x67\x01\xFF\xFF\xFF\xFF\xFF\xFF\xFF" + Element("\x16\x54\xAE\x6B", track);
}

// The picture's size is read from the container alone, and a file that only looks like one has none.
TEST(VideoContainer, ReadsThePictureTrackOrNone) {
  const std::string pond = ReadFile(ContentFolder() / "promo/pond.mp4").value();
  std::string soundOnly = pond;
  for (size_t at = 0; (at = soundOnly.find("vide", at)) != std::string::npos;) soundOnly.replace(at, 4, "soun");
  std::string overlong = pond;
  PutBigEndian(overlong, 0, 0xfffffff0, 4);
  const struct {
    const char* name;
    std::string bytes;
    std::optional<std::pair<int, int>> size;
  } cases[] = {
      {"mp4", pond, std::pair{384, 480}},
      {"mp4 of sound only", soundOnly, std::nullopt},
      {"mp4 cut short", pond.substr(0, pond.size() - 100), std::nullopt},
      {"mp4 with a box larger than the file", overlong, std::nullopt},
      {"webm", WebM(1), std::pair{320, 240}},
      {"webm of sound only", WebM(2), std::nullopt},
      {"webm cut in its header", WebM(1).substr(0, 20), std::nullopt},
      {"text", "no video", std::nullopt},
      {"empty", "", std::nullopt},
  };
  const TemporaryFolder folder;
  for (const auto& [name, bytes, size] : cases) {
    SCOPED_TRACE(name);
    WriteFile(folder.path / "ad", bytes);
    const auto track = ReadVideoTrack(folder.path / "ad");
    ASSERT_EQ(track.has_value(), size.has_value());
    if (track) EXPECT_EQ(std::pair(track->width, track->height), *size);
  }
}

}  // namespace
}  // namespace plosk
