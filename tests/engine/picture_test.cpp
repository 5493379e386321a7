// The encoder's header needs the standard types first.
#include <cstdio>

#include <jpeglib.h>

#include <cstdlib>
#include <functional>

#include "engine/drawing/jpeg_file.hpp"
#include "engine/drawing/page_file.hpp"
#include "engine/drawing/picture_header.hpp"
#include "engine/drawing/png_file.hpp"
#include "engine/drawing/renderer.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/drawing/texture.hpp"
#include "engine/services/settings.hpp"
#include "support/engine_test.hpp"
#include "support/lying_media.hpp"
#include "tools/pack_art/bitmap.hpp"

namespace plosk {
namespace {

std::string Honest() { return ReadFile(ContentFolder() / "promo/pond_icon.png").value(); }

// A JPEG's size is in its first frame header, which may come after any number of other segments, stray bytes and fill.
TEST(PictureHeader, IsReadWhereTheDecoderReadsIt) {
  using namespace std::string_literals;
  const std::string start = "\xff\xd8"s + "\xff\xe0\x00\x06\xff\xc0\x7f\x7f"s;  // A segment that holds a false marker.
  const std::string frame = "\xff\xc2\x00\x11\x08\x02\x00\x03\x00"s;            // Progressive, 768 wide and 512 high.
  const struct {
    std::string name;
    std::string bytes;
    std::optional<std::tuple<PictureFormat, int64_t, int64_t>> expected;
  } cases[] = {
      {"an honest PNG", Honest(), {{PictureFormat::Png, 128, 128}}},
      {"a PNG that lies", PngClaiming(65535, 65535), {{PictureFormat::Png, 65535, 65535}}},
      {"a PNG cut short", Honest().substr(0, 23), std::nullopt},
      {"a PNG without a header first", "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIDAT"s + std::string(17, '\0'), std::nullopt},
      {"a JPEG", start + "\x12\x34\xff\xff"s + frame, {{PictureFormat::Jpeg, 768, 512}}},
      {"a JPEG with a Huffman table first",
       start + "\xff\xc4\x00\x06\xff\xc0\x09\x09"s + frame,
       {{PictureFormat::Jpeg, 768, 512}}},
      {"a JPEG with stuffed zeros and restarts",
       start + "\xff\x00\xff\xd3"s + frame,
       {{PictureFormat::Jpeg, 768, 512}}},
      {"a JPEG whose pixels start first", start + "\xff\xda\x00\x02"s + frame, std::nullopt},
      {"a JPEG cut within its frame header", start + frame.substr(0, 8), std::nullopt},
      {"a JPEG whose segment runs past its end", start + "\xff\xe1\x7f\xff"s + frame, std::nullopt},
      {"a JPEG with a segment too short to be one", start + "\xff\xe1\x00\x01"s + frame, std::nullopt},
      {"a GIF", "GIF89a\x10\x00\x10\x00"s, std::nullopt},
  };
  for (const auto& [name, bytes, expected] : cases) {
    const auto header = ReadPictureHeader(bytes);
    if (!expected) {
      EXPECT_FALSE(header) << name;
      continue;
    }
    ASSERT_TRUE(header) << name;
    EXPECT_EQ(std::tuple(header->format, header->width, header->height), *expected) << name;
  }
}

class PictureDecodeTest : public EngineTest {};

TEST_F(PictureDecodeTest, RefusesBeforeDecodingAPictureWithMorePixelsThanTheSettingAllows) {
  EXPECT_EQ(Texture::Decode(PngClaiming(65535, 65535)), nullptr);
  EXPECT_EQ(log.Count("Refusing a picture of 65535 x 65535 pixels"), 1);
  EXPECT_EQ(Texture::Decode(PngClaiming(128, 0)), nullptr);
  EXPECT_EQ(log.Count("Refusing a picture of 128 x 0 pixels"), 1);

  for (const int limit : {128 * 128, 128 * 128 - 1}) {
    Settings().Set("media.maxPixels", limit);
    const auto texture = Texture::Decode(Honest());
    EXPECT_EQ(texture != nullptr, limit == 128 * 128) << limit;
  }
  EXPECT_EQ(log.Count("Refusing a picture of 128 x 128 pixels"), 1);
}

// A loader that guesses by the content would take this for the drawing it holds, and decode it at a size unchecked.
TEST_F(PictureDecodeTest, DecodesOnlyTheFormatThatItsHeaderNames) {
  using namespace std::string_literals;
  const std::string drawing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"><rect width="16" )"
                              R"(height="16" fill="red"/></svg>)";
  const std::string jpegInName =
      "\xff\xd8"s + drawing + "\xff\xc0\x00\x11\x08\x00\x10\x00\x10"s + std::string(64, '\x01');
  ASSERT_TRUE(ReadPictureHeader(jpegInName));
  EXPECT_EQ(Texture::Decode(jpegInName), nullptr);

  const auto jpeg = Texture::Decode(ReadFile("tests/fuzz/seeds/picture_header_fuzzer/icon.jpg").value());
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(std::pair(jpeg->width, jpeg->height), std::pair(24, 24));
}

// A file cut short, or whose frame claims more rows than its pixels hold, is refused rather than filled out with grey.
TEST_F(PictureDecodeTest, RefusesAPictureCutShortOrShortOfItsRows) {
  const std::string jpeg = ReadFile("tests/fuzz/seeds/picture_header_fuzzer/icon.jpg").value();
  std::string taller = jpeg;
  const size_t frame = taller.find("\xff\xc0");
  ASSERT_NE(frame, std::string::npos);
  PutBigEndian(taller, frame + 5, 48, 2);
  ASSERT_EQ(ReadPictureHeader(taller)->height, 48);
  const struct {
    std::string name;
    std::string bytes;
  } cases[] = {
      {"a PNG cut within its pixels", Honest().substr(0, Honest().size() / 2)},
      {"a JPEG cut within its pixels", jpeg.substr(0, jpeg.size() * 2 / 3)},
      {"a JPEG whose frame claims more rows than it holds", taller},
  };
  for (const auto& [name, bytes] : cases) EXPECT_EQ(Texture::Decode(bytes), nullptr) << name;
  EXPECT_EQ(log.Count("Cannot decode a picture"), std::size(cases));
}

// A picture that waits to be shown is held as its file's bytes: it is refused as a decoded one would be, and drawn the
// same once it comes up.
TEST_F(PictureDecodeTest, APictureKeptAsItsFileIsCheckedAndDrawnAsTheDecodedOne) {
  EXPECT_EQ(Texture::Packed(Honest().substr(0, Honest().size() / 2)), nullptr);
  EXPECT_EQ(Texture::Packed(PngClaiming(65535, 65535)), nullptr);

  setenv("SDL_RENDER_DRIVER", "software", 1);
  const std::unique_ptr<Renderer> renderer = Renderer::OpenOffscreen(Screen().Pixels());
  unsetenv("SDL_RENDER_DRIVER");
  const TemporaryFolder folder;
  const auto draw = [&](const std::shared_ptr<Texture>& picture, const char* name) {
    DrawList list;
    list.pen.clip = Rect::Around({0, 0}, Screen().VisibleSize());
    const Vec2 centre = Vec2(Screen().Pixels() / 2);
    std::array<Vec2, 4> corners{{{-64, 64}, {64, 64}, {64, -64}, {-64, -64}}};
    for (Vec2& corner : corners) corner = Screen().FromPixel(centre + corner);
    list.Quad(*picture, corners, {{0, 0}, {1, 1}});
    renderer->RedrawAll();
    renderer->Render(list);
    renderer->SavePicture(folder.path / name);
    return ReadFile(folder.path / name).value_or("");
  };
  const auto packed = Texture::Packed(Honest());
  ASSERT_TRUE(packed);
  EXPECT_EQ(std::pair(packed->width, packed->height), std::pair(128, 128));
  const std::string decodedFrame = draw(Texture::Decode(Honest()), "decoded.png");
  EXPECT_FALSE(decodedFrame.empty());
  EXPECT_EQ(draw(packed, "packed.png"), decodedFrame);
}

// A picture of a few shades in `components` channels, saved in one scan unless `chooseScans` sets others.
std::string SaveJpeg(int components, const std::function<void(jpeg_compress_struct&)>& chooseScans = {}) {
  constexpr int kSide = 24;
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = info.image_height = kSide;
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&info);
  if (chooseScans) chooseScans(info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(size_t{kSide} * components);
  for (int y = 0; y < kSide; ++y) {
    for (size_t x = 0; x < row.size(); ++x) row[x] = static_cast<JSAMPLE>(x * 37 + y * 11 + x * y);
    JSAMPROW at = row.data();
    jpeg_write_scanlines(&info, &at, 1);
  }
  jpeg_finish_compress(&info);
  std::string file(reinterpret_cast<const char*>(bytes), size);
  std::free(bytes);
  jpeg_destroy_compress(&info);
  return file;
}

// Each coefficient of a grey picture in a scan of its own, the first `split` of them in two scans of a bit each: the
// same pixels as one scan, in 65 + `split` scans.
std::vector<jpeg_scan_info> OneCoefficientAScan(int split) {
  std::vector<jpeg_scan_info> scans = {{1, {0}, 0, 0, 0, 1}, {1, {0}, 0, 0, 1, 0}};
  for (int coefficient = 1; coefficient < 64; ++coefficient) {
    if (coefficient > split) {
      scans.push_back({1, {0}, coefficient, coefficient, 0, 0});
      continue;
    }
    scans.push_back({1, {0}, coefficient, coefficient, 0, 1});
    scans.push_back({1, {0}, coefficient, coefficient, 1, 0});
  }
  return scans;
}

std::optional<std::vector<uint8_t>> DecodeJpeg(std::string_view bytes) {
  JpegReader reader(bytes);
  if (!reader.ReadHeader()) return std::nullopt;
  const size_t pitch = size_t{4} * reader.Width();
  std::vector<uint8_t> rgba(pitch * reader.Height());
  if (!reader.ReadPixels(rgba.data(), pitch)) return std::nullopt;
  return rgba;
}

// Each scan of a file saved in several is a pass over every coefficient of the picture, so a small file of thousands
// keeps the decoder busy for seconds; pictures saved in several scans as usual decode to the pixels of one scan.
TEST_F(PictureDecodeTest, RefusesAJpegOfMoreScansThanAnyPictureTakes) {
  std::vector<jpeg_scan_info> hundred = OneCoefficientAScan(35), tooMany = OneCoefficientAScan(36);
  ASSERT_EQ(hundred.size(), 100);
  const auto withScans = [](std::vector<jpeg_scan_info>& scans) {
    return [&scans](jpeg_compress_struct& info) {
      info.scan_info = scans.data();
      info.num_scans = static_cast<int>(scans.size());
    };
  };
  const auto progressive = [](jpeg_compress_struct& info) { jpeg_simple_progression(&info); };
  const struct {
    std::string name;
    std::string file, inOneScan;
    bool decodes;
  } cases[] = {
      {"colour in the usual progression", SaveJpeg(3, progressive), SaveJpeg(3), true},
      {"grey in the usual progression", SaveJpeg(1, progressive), SaveJpeg(1), true},
      {"grey in 100 scans", SaveJpeg(1, withScans(hundred)), SaveJpeg(1), true},
      {"grey in 101 scans", SaveJpeg(1, withScans(tooMany)), SaveJpeg(1), false},
  };
  for (const auto& [name, file, inOneScan, decodes] : cases) {
    const auto pixels = DecodeJpeg(file);
    EXPECT_EQ(pixels.has_value(), decodes) << name;
    if (pixels) EXPECT_EQ(pixels, DecodeJpeg(inOneScan)) << name;
  }
  EXPECT_EQ(log.Count("Cannot decode a picture: more than 100 scans"), 1);
}

std::string Chunk(std::string_view name, std::string_view data) {
  std::string bytes(4, '\0');
  PutBigEndian(bytes, 0, data.size(), 4);
  bytes += std::string(name) + std::string(data) + std::string(4, '\0');
  PutBigEndian(bytes, bytes.size() - 4, PngChecksum(std::string_view(bytes).substr(4, 4 + data.size())), 4);
  return bytes;
}

// A PNG two pixels wide and `height` high, its scanlines stored without compression after the chunks given.
std::string TwoPixelPng(uint8_t type, uint8_t depth, bool interlaced, const std::string& chunks,
                        std::string_view scanlines, uint32_t height = 1) {
  std::string header(13, '\0');
  PutBigEndian(header, 0, 2, 4);
  PutBigEndian(header, 4, height, 4);
  header[8] = static_cast<char>(depth);
  header[9] = static_cast<char>(type);
  header[12] = static_cast<char>(interlaced);
  // A zlib stream of one stored block: its length, in the block's order of bytes, and that length's complement.
  const auto length = static_cast<uint32_t>(scanlines.size());
  std::string stream = "\x78\x01\x01" + std::string(4, '\0') + std::string(scanlines) + std::string(4, '\0');
  PutBigEndian(stream, 3, (length & 0xff) << 24 | (length >> 8) << 16 | (~length & 0xff) << 8 | (~length >> 8 & 0xff),
               4);
  uint32_t low = 1, high = 0;
  for (const char byte : scanlines) {
    low = (low + static_cast<uint8_t>(byte)) % 65521;
    high = (high + low) % 65521;
  }
  PutBigEndian(stream, stream.size() - 4, high << 16 | low, 4);
  return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + chunks + Chunk("IDAT", stream) + Chunk("IEND", "");
}

// Every kind comes out as eight bits of straight red, green, blue and alpha. A transparent colour is matched at the
// full depth of the file, before its samples are cut to eight bits.
TEST_F(PictureDecodeTest, DecodesEachKindOfPngToStraightRgba) {
  using namespace std::string_literals;
  const struct {
    std::string name;
    std::string png;
    std::vector<uint8_t> expected;
  } cases[] = {
      {"grey with a transparent grey",
       TwoPixelPng(0, 8, false, Chunk("tRNS", "\x00\x0a"s), "\x00\x0a\xc8"s),
       {10, 10, 10, 0, 200, 200, 200, 255}},
      {"sixteen-bit grey with a transparent grey that differs in its low byte",
       TwoPixelPng(0, 16, false, Chunk("tRNS", "\x0a\x0b"s), "\x00\x0a\x0b\x0a\xff"s),
       {10, 10, 10, 0, 10, 10, 10, 255}},
      {"two-bit grey", TwoPixelPng(0, 2, false, "", "\x00\xd0"s), {255, 255, 255, 255, 85, 85, 85, 255}},
      {"a palette with a translucent entry",
       TwoPixelPng(3, 8, false, Chunk("PLTE", "\x10\x20\x30\x40\x50\x60"s) + Chunk("tRNS", "\x80"s), "\x00\x00\x01"s),
       {16, 32, 48, 128, 64, 80, 96, 255}},
      {"sixteen-bit colour with a transparent colour",
       TwoPixelPng(2, 16, false, Chunk("tRNS", "\x01\x02\x03\x04\x05\x06"s),
                   "\x00\x01\x02\x03\x04\x05\x06\x01\xff\x03\x04\x05\x06"s),
       {1, 3, 5, 0, 1, 3, 5, 255}},
      {"interlaced colour with alpha",
       TwoPixelPng(6, 8, true, "", "\x00\x01\x02\x03\x04\x00\x05\x06\x07\x08"s),
       {1, 2, 3, 4, 5, 6, 7, 8}},
  };
  for (const auto& [name, png, expected] : cases) {
    PngReader reader(png, PngReader::Checks::All, "a picture");
    ASSERT_TRUE(reader.ReadHeader()) << name;
    ASSERT_EQ(std::pair(reader.Width(), reader.Height()), std::pair(2, 1)) << name;
    std::vector<uint8_t> pixels(8);
    ASSERT_TRUE(reader.ReadPixels(pixels.data(), pixels.size())) << name;
    EXPECT_EQ(pixels, expected) << name;
  }
}

uint32_t BigEndianAt(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (size_t i = at; i < at + 4; ++i) number = number << 8 | static_cast<uint8_t>(bytes[i]);
  return number;
}

// The last pixel chunk's last byte, which ends the pixels' own checksum, made wrong; and the chunk's checksum after
// it made wrong too, or worked out again to match.
std::string WithWrongChecksums(std::string bytes, bool chunkMatches = false) {
  const size_t chunk = bytes.rfind("IDAT");
  const size_t end = chunk + 4 + BigEndianAt(bytes, chunk - 4);
  bytes[end - 1] = static_cast<char>(~bytes[end - 1]);
  if (chunkMatches) {
    PutBigEndian(bytes, end, PngChecksum(std::string_view(bytes).substr(chunk, end - chunk)), 4);
  } else {
    bytes[end + 3] = static_cast<char>(~bytes[end + 3]);
  }
  return bytes;
}

// The same pixels as libpng gives with every check, or none.
void ExpectPixelsOf(const PagePixels& pixels, const std::optional<std::string>& sameAs, const std::string& name) {
  if (!sameAs) {
    EXPECT_EQ(pixels, nullptr) << name;
    return;
  }
  ASSERT_NE(pixels, nullptr) << name;
  PngReader reader(*sameAs, PngReader::Checks::All, "a picture");
  ASSERT_TRUE(reader.ReadHeader()) << name;
  std::vector<uint8_t> expected(size_t{4} * reader.Width() * reader.Height());
  ASSERT_TRUE(reader.ReadPixels(expected.data(), size_t{4} * reader.Width())) << name;
  const PageView view = ViewOf(*pixels);
  ASSERT_EQ(std::pair(view.width, view.height), std::pair(reader.Width(), reader.Height())) << name;
  EXPECT_TRUE(std::ranges::equal(view.rgba, expected)) << name;
}

// The game's own pages come out as libpng reads them with every check, and a damaged one is refused: a page is read
// from disk like any other file.
TEST_F(PictureDecodeTest, ReadsTheGamesOwnPagesAndRefusesDamagedOnes) {
  using namespace std::string_literals;
  const std::string page = ReadFile(ContentFolder() / "art/editor0.png").value(),
                    opaque = ReadFile(ContentFolder() / "promo/balloons_banner.png").value();
  const std::string withoutHeader = page.substr(0, 8) + page.substr(8 + 25);
  const struct {
    std::string name;
    std::string bytes;
    std::optional<std::string> sameAs;
  } cases[] = {
      {"a page", page, page},
      {"a picture without alpha", opaque, opaque},
      {"a page whose pixels and chunk have wrong checksums", WithWrongChecksums(page), std::nullopt},
      {"a page whose pixels have a wrong checksum", WithWrongChecksums(page, true), std::nullopt},
      {"a picture without alpha with wrong checksums", WithWrongChecksums(opaque), std::nullopt},
      {"a page cut short", page.substr(0, 400), std::nullopt},
      {"a page without its end", page.substr(0, page.size() - 12), std::nullopt},
      {"a page without its header", withoutHeader, std::nullopt},
      {"a page larger than any", PngClaiming(65535, 65535), std::nullopt},
      {"rows shorter than the header says", TwoPixelPng(6, 8, false, "", "\x00\x01\x02\x03\x04\x05\x06\x07"s),
       std::nullopt},
      {"a filter that does not exist", TwoPixelPng(6, 8, false, "", "\x05\x01\x02\x03\x04\x05\x06\x07\x08"s),
       std::nullopt},
  };
  for (const auto& [name, bytes, sameAs] : cases) ExpectPixelsOf(DecodePage(bytes), sameAs, name);
  EXPECT_EQ(log.Count("Cannot decode a page of pictures"), 9);
}

// Each row names the filter that its bytes went through, and each filter takes from the pixel to the left, the one
// above or both.
TEST_F(PictureDecodeTest, UndoesEachFilterOfAPage) {
  using namespace std::string_literals;
  const std::string first = "\x01\x10\x80\xf0\x20\x30\x90\x70"s, second = "\x05\x7f\xff\x03\x81\x40\x11\xee"s;
  for (const char filter : "\x00\x01\x02\x03\x04"s) {
    for (const char under : "\x00\x01\x02\x03\x04"s) {
      const std::string png = TwoPixelPng(6, 8, false, "", filter + first + under + second, 2);
      ExpectPixelsOf(DecodePage(png), png, fmt::format("filters {} and {}", int{filter}, int{under}));
    }
  }
}

// On SDL's own rasteriser a page is decoded straight into its texture, whose size is taken from the file's header
// first: the pixels come out as the page's own, and a file that is not the size it was taken for leaves them alone.
TEST_F(PictureDecodeTest, ReadsAPageIntoPixelsOfItsOwnSize) {
  const Path page = ContentFolder() / "art/editor0.png";
  const PagePixels decoded = DecodePage(ReadFile(page).value());
  const PageView expected = ViewOf(*decoded);
  const std::optional<glm::ivec2> size = ReadPageSize(page);
  ASSERT_EQ(size, glm::ivec2(expected.width, expected.height));
  std::vector<uint8_t> pixels(expected.rgba.size());
  ASSERT_TRUE(ReadPageInto(page, *size, pixels.data(), size_t{4} * size->x));
  EXPECT_TRUE(std::ranges::equal(pixels, expected.rgba));

  const std::vector<uint8_t> untouched(pixels.size(), 7);
  pixels = untouched;
  EXPECT_FALSE(ReadPageInto(page, *size + 1, pixels.data(), size_t{4} * size->x));
  EXPECT_EQ(pixels, untouched);

  const TemporaryFolder folder;
  const Path damaged = folder.path / "damaged.png";
  ASSERT_TRUE(WriteFile(damaged, WithWrongChecksums(ReadFile(page).value())));
  EXPECT_FALSE(ReadPageInto(damaged, *size, pixels.data(), size_t{4} * size->x));
  EXPECT_EQ(pixels, untouched);

  const struct {
    std::string name;
    std::string bytes;
  } notPages[] = {
      {"a page larger than any", PngClaiming(65535, 65535)},
      {"a file that ends in its header", ReadFile(page).value().substr(0, 20)},
      {"no picture at all", std::string(64, 'x')},
  };
  for (const auto& [name, bytes] : notPages) {
    const Path file = folder.path / "page.png";
    ASSERT_TRUE(WriteFile(file, bytes));
    EXPECT_EQ(ReadPageSize(file), std::nullopt) << name;
  }
  EXPECT_EQ(ReadPageSize(folder.path / "missing.png"), std::nullopt);
}

}  // namespace
}  // namespace plosk
