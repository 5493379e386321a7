#include "engine/drawing/texture.hpp"

#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/drawing/jpeg_file.hpp"
#include "engine/drawing/picture_header.hpp"
#include "engine/drawing/pixel_limit.hpp"
#include "engine/drawing/png_file.hpp"

namespace plosk {
namespace {

// Decoded only as the format whose header was read, and only at the size that it gave: a loader that guessed would
// take a JPEG without its first marker for whatever else the bytes might pass for, and decode a size that nothing has
// checked.
template <class Reader>
std::shared_ptr<Texture> DecodeAs(Reader& reader, const PictureHeader& header) {
  if (!reader.ReadHeader() || reader.Width() != header.width || reader.Height() != header.height) return nullptr;
  const size_t pitch = size_t{4} * reader.Width();
  std::vector<uint8_t> rgba(pitch * reader.Height());
  if (!reader.ReadPixels(rgba.data(), pitch)) return nullptr;
  return std::make_shared<Texture>(reader.Width(), reader.Height(), std::move(rgba));
}

float TexelFraction(float texel, int side) {
  constexpr float kNearWhole = 1e-3f;
  if (const float whole = std::round(texel); std::abs(texel - whole) < kNearWhole) texel = whole;
  const auto sideF = static_cast<float>(side);
  float fraction = texel / sideF;
  // Halving the side halves the product exactly, so landing at the full size lands at half of it too.
  while (fraction * sideF < texel) fraction = std::nextafter(fraction, HUGE_VALF);
  return fraction;
}

}  // namespace

Vec2 TexelFractions(Vec2 texels, glm::ivec2 sides) {
  return {TexelFraction(texels.x, sides.x), TexelFraction(texels.y, sides.y)};
}

Vec2 TexelFractions(Vec2 texels, const Texture& texture) {
  return TexelFractions(texels, {texture.width, texture.height});
}

std::shared_ptr<Texture> Texture::Packed(std::string bytes) {
  const std::shared_ptr<Texture> decoded = Decode(bytes);
  if (!decoded) return nullptr;
  auto texture = std::make_shared<Texture>(decoded->width, decoded->height, std::vector<uint8_t>{});
  texture->packed = std::make_shared<const std::string>(std::move(bytes));
  return texture;
}

std::vector<uint8_t> Texture::Unpack() const {
  if (!packed) return {};
  const auto start = std::chrono::steady_clock::now();
  const std::shared_ptr<Texture> decoded = Decode(*packed);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  LogInfo("Decoded a picture of {} x {} as it was first drawn in {:.1f} ms", width, height, took.count());
  return decoded && decoded->width == width && decoded->height == height ? std::move(decoded->rgba)
                                                                         : std::vector<uint8_t>{};
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (!header || !IsWithinPixelLimit(header->width, header->height, "a picture")) return nullptr;
  if (header->format == PictureFormat::Png) {
    PngReader png(bytes, PngReader::Checks::All, "a picture");
    return DecodeAs(png, *header);
  }
  JpegReader jpeg(bytes);
  return DecodeAs(jpeg, *header);
}

uint64_t Texture::NextRevision() {
  // Texts are painted on several threads at once.
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

Sprite Sprite::Whole(std::shared_ptr<Texture> texture) {
  const Vec2 size = texture ? Vec2(texture->width, texture->height) : Vec2(0);
  return {.texture = std::move(texture), .size = size};
}

}  // namespace plosk
