#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/files.hpp"
#include "engine/core/geometry.hpp"

namespace plosk {

struct PictureRead;
class OpaqueBlocks;

// Pixels for the renderer: straight-alpha RGBA, top row first. They reach the graphics card when first drawn.
class Texture {
 public:
  Texture(int width, int height, std::vector<uint8_t> rgba)
      : width(width), height(height), rgba(std::move(rgba)), revision(NextRevision()) {}
  // A picture file that is not read until it is drawn, and the same picture at half its size for a small window.
  Texture(int width, int height, Path file, Path halfFile)
      : width(width), height(height), file(std::move(file)), halfFile(std::move(halfFile)), revision(NextRevision()) {}

  // A PNG or JPEG; null if the bytes are not one, are damaged or cut short, or if its header claims more pixels than
  // the setting allows.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  // The same, checked as Decode checks it, but held as the file's bytes until it is first drawn: a picture that waits
  // for an ad or a panel to show holds a few hundred kilobytes rather than its pixels.
  static std::shared_ptr<Texture> Packed(std::string bytes);

  // New pixels of the same size, such as the next frame of a video.
  void Replace(std::vector<uint8_t> pixels) { rgba = std::move(pixels); }

  const int width;
  const int height;

 private:
  friend class Renderer;
  // A number no other texture has had, nor this one with other pixels: a window that keeps the last frame's pixels
  // draws a texture's quads again once it changes, even if a new one takes the place in memory of one let go.
  static uint64_t NextRevision();

  // The pixels as decoded from `packed`, for the upload.
  std::vector<uint8_t> Unpack() const;

  std::vector<uint8_t> rgba;
  std::shared_ptr<const std::string> packed;
  Path file;
  Path halfFile;
  // Read from the half-size file.
  bool isHalved = false;
  // On its way from the file.
  std::shared_ptr<PictureRead> reading;
  // In unscaled game time.
  double lastDrawn = 0;
  std::shared_ptr<void> uploaded;
  // Which of the uploaded pixels are opaque, for a page read from a file.
  std::shared_ptr<OpaqueBlocks> opaque;
  uint64_t revision;
};

// A rectangle of a texture, with the size it is meant to be shown at.
struct Sprite {
  // All of a texture, one unit to the pixel.
  static Sprite Whole(std::shared_ptr<Texture> texture);
  explicit operator bool() const { return texture != nullptr; }

  std::shared_ptr<Texture> texture;
  // In fractions of the texture, from its top left.
  Rect uv{{0, 0}, {1, 1}};
  Vec2 size{0};
  // The nine-slice borders that keep their size: left and bottom, right and top.
  Vec2 borderMin{0};
  Vec2 borderMax{0};
  // The name in the atlas; empty for a sprite made at run time.
  std::string_view name;
};

// The fractions of the texture's sides at which a place in its texels lies, for the renderer. SDL's software renderer
// takes a texel back as the whole part of the fraction times the side, at the texture's size or half of it, and a
// quotient rounded to the nearest float lands a hair short of some whole texels; these land on them at both sizes, and
// a place within a thousandth of a texel of a whole one, as sums over a picture's parts give, is taken as that texel.
Vec2 TexelFractions(Vec2 texels, glm::ivec2 sides);
Vec2 TexelFractions(Vec2 texels, const Texture& texture);

}  // namespace plosk
