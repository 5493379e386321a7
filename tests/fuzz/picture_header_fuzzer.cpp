// A downloaded or stored picture: its header is read before any of it is decoded, and what decodes is the size that
// the header gave, within the setting's bound. The same bytes go to the reader of the game's own pages, which skips
// the checksums that would catch most damage, and must still read only what its header gave.

#include "engine/drawing/page_file.hpp"
#include "engine/drawing/picture_header.hpp"
#include "engine/drawing/pixel_limit.hpp"
#include "engine/drawing/texture.hpp"
#include "engine/services/settings.hpp"
#include "fuzz_engine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plosk;
  static const bool bounded = [] {
    fuzz::TheEngine();
    // Room for the seeds, and few enough pixels that every input decodes in a moment.
    Settings().Set("media.maxPixels", 512 * 512);
    return true;
  }();
  (void)bounded;
  const std::string_view bytes = fuzz::Text(data, size);
  const std::optional<PictureHeader> header = ReadPictureHeader(bytes);
  if (const PagePixels page = DecodePage(bytes)) {
    const PageView pixels = ViewOf(*page);
    if (!header || pixels.width != header->width || pixels.height != header->height) {
      fmt::print(stderr, "decoded a page of {} x {}, not what its header said\n", pixels.width, pixels.height);
      std::abort();
    }
  }
  const std::shared_ptr<Texture> texture = Texture::Decode(bytes);
  if (!texture) return 0;
  const bool asTheHeaderSaid = header && texture->width == header->width && texture->height == header->height;
  if (!asTheHeaderSaid || int64_t{texture->width} * texture->height > MaxPixels()) {
    fmt::print(stderr, "decoded {} x {}, beyond what its header allowed\n", texture->width, texture->height);
    std::abort();
  }
  return 0;
}
