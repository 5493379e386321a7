#include "engine/drawing/renderer.hpp"

#include <malloc.h>

#include <SDL.h>

#include <algorithm>
#include <future>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/drawing/opacity.hpp"
#include "engine/drawing/page_file.hpp"
#include "engine/drawing/renderer_device.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/scene/game_time.hpp"

// Reading the picture pages that a frame draws and uploading them, with the pixels that the game makes itself, and
// letting go of the pages that are no longer drawn.
namespace plosk {

namespace {

// Pictures are drawn at two texels to the pixel of a large window. Where the window has no more than one pixel to the
// unit, a picture is read from its half-size file.
constexpr float kHalvingPixelsPerUnit = 1;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Page {
  Surface picture{nullptr, SDL_FreeSurface};
  std::shared_ptr<OpaqueBlocks> opaque;
};

// Which pixels are opaque is found on the same thread as the decoding, while the pixels are at hand.
Page ReadPicture(const Path& file) {
  Page page{ReadPage(file)};
  if (page.picture) page.opaque = std::make_shared<OpaqueBlocks>(ViewOf(*page.picture));
  return page;
}

}  // namespace

struct PictureRead {
  std::future<Page> picture;
};

void Renderer::Keep(Texture& texture, SDL_Texture* made) {
  if (!made) LogError("Cannot make a texture: {}", SDL_GetError());
  texture.uploaded =
      std::shared_ptr<SDL_Texture>(made, [device = device](SDL_Texture* old) { SDL_DestroyTexture(old); });
  texture.revision = Texture::NextRevision();
}

void Renderer::ReadAhead(const DrawList& list) {
  const bool halve = Screen().PixelsPerUnit() <= kHalvingPixelsPerUnit;
  for (const DrawList::Batch& batch : list.batches) {
    Texture& texture = *batch.texture;
    // A window that has grown past the halving size reads its halved pictures again.
    const bool isDue = !texture.file.empty() && !texture.reading && (!texture.uploaded || (texture.isHalved && !halve));
    if (!isDue) continue;
    // A scene's first frame may need several pages, and decoding them is most of the time it takes.
    texture.isHalved = halve && !texture.halfFile.empty();
    texture.reading = std::make_shared<PictureRead>(
        std::async(std::launch::async, ReadPicture, texture.isHalved ? texture.halfFile : texture.file));
  }
}

void Renderer::ReadPictures(const DrawList& list) {
  ReadAhead(list);
  bool bringsPages = false;
  for (const DrawList::Batch& batch : list.batches) {
    batch.texture->lastDrawn = Time().unscaledNow;
    bringsPages |= batch.texture->reading != nullptr;
  }
  if (!bringsPages) return;
  // A new scene's pages take the place of those it no longer draws, rather than joining them until they go idle.
  ReleasePicturesUndrawnSince(Time().unscaledNow);
  std::vector<Texture*> due;
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.texture->reading && std::ranges::find(due, batch.texture) == due.end()) due.push_back(batch.texture);
  }
  // Each is uploaded as soon as it is decoded, while the others may still be on their way.
  const auto isDecoded = [](const Texture* texture) {
    return texture->reading->picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  };
  while (!due.empty()) {
    const auto next = std::ranges::find_if(due, isDecoded);
    Texture& texture = next == due.end() ? *due.front() : **next;
    std::erase(due, &texture);
    Page page = std::exchange(texture.reading, {})->picture.get();
    const Surface& picture = page.picture;
    texture.opaque = std::move(page.opaque);
    if (!picture) LogError("Cannot read the picture {}", (texture.isHalved ? texture.halfFile : texture.file).string());
    Keep(texture, picture ? SDL_CreateTextureFromSurface(device->renderer, picture.get()) : nullptr);
    // One that cannot be read is not tried again, though a page whose half cannot be read falls back on the whole.
    if (!picture) (texture.isHalved ? texture.halfFile : texture.file).clear();
    if (std::ranges::find(picturesRead, &texture) == picturesRead.end()) picturesRead.push_back(&texture);
  }
}

void Renderer::ReleasePicturesUndrawnSince(double time) {
  const size_t released = std::erase_if(picturesRead, [time](Texture* texture) {
    const bool idle = texture->lastDrawn < time;
    if (idle) {
      texture->uploaded.reset();
      texture->opaque.reset();
    }
    return idle;
  });
  // Pages made during the launch lie in the heap rather than in mappings of their own, and the holes they leave
  // would stay resident until reused.
  if (released) malloc_trim(0);
}

SDL_Texture* Renderer::Upload(Texture& texture) {
  if (const auto pixels = std::exchange(texture.rgba, {}); !pixels.empty()) {
    if (!texture.uploaded) {
      Keep(texture, SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                      texture.height));
    }
    SDL_UpdateTexture(static_cast<SDL_Texture*>(texture.uploaded.get()), nullptr, pixels.data(), texture.width * 4);
    texture.revision = Texture::NextRevision();
  }
  return static_cast<SDL_Texture*>(texture.uploaded.get());
}

}  // namespace plosk
