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
  // Decoded into the texture that the read was given.
  bool isInTexture = false;
};

// Which pixels are opaque is found on the same thread as the decoding, while the pixels are at hand.
Page ReadPicture(const Path& file) {
  Page page{ReadPage(file)};
  if (page.picture) page.opaque = std::make_shared<OpaqueBlocks>(ViewOf(*page.picture));
  return page;
}

Page ReadPictureInto(const Path& file, glm::ivec2 size, uint8_t* pixels) {
  const size_t pitch = size_t{4} * static_cast<size_t>(size.x);
  Page page;
  page.isInTexture = ReadPageInto(file, size, pixels, pitch);
  if (page.isInTexture)
    page.opaque = std::make_shared<OpaqueBlocks>(PageView{size.x, size.y, {pixels, pitch * size.y}});
  return page;
}

}  // namespace

struct PictureRead {
  // On SDL's own rasteriser a texture is pixels in memory like any other, so a page is decoded straight into its
  // texture, locked meanwhile, rather than beside it and then copied: the copy would hold the page twice over as it
  // is uploaded. Declared before the decoding, so that the decoding is over before the texture goes.
  std::shared_ptr<void> texture;
  std::future<Page> picture;
};

std::shared_ptr<void> Renderer::Own(SDL_Texture* made) const {
  return std::shared_ptr<SDL_Texture>(made, [device = device](SDL_Texture* old) { SDL_DestroyTexture(old); });
}

void Renderer::Keep(Texture& texture, SDL_Texture* made) {
  if (!made) LogError("Cannot make a texture: {}", SDL_GetError());
  texture.uploaded = Own(made);
  texture.revision = Texture::NextRevision();
}

void Renderer::ReadAhead(const DrawList& list, const Renderer* drawing) {
  const bool halve = Screen().PixelsPerUnit() <= kHalvingPixelsPerUnit;
  for (const DrawList::Batch& batch : list.batches) {
    Texture& texture = *batch.texture;
    // A window that has grown past the halving size reads its halved pictures again.
    const bool isDue = !texture.file.empty() && !texture.reading && (!texture.uploaded || (texture.isHalved && !halve));
    if (!isDue) continue;
    // A scene's first frame may need several pages, and decoding them is most of the time it takes.
    texture.isHalved = halve && !texture.halfFile.empty();
    const Path& file = texture.isHalved ? texture.halfFile : texture.file;
    auto read = std::make_shared<PictureRead>();
    uint8_t* pixels = nullptr;
    if (drawing && drawing->DecodesIntoTextures()) read->texture = drawing->LockedPage(file, pixels);
    if (read->texture) {
      const glm::ivec2 size = SizeOf(static_cast<SDL_Texture*>(read->texture.get()));
      read->picture = std::async(std::launch::async, ReadPictureInto, file, size, pixels);
    } else {
      read->picture = std::async(std::launch::async, ReadPicture, file);
    }
    texture.reading = std::move(read);
  }
}

bool Renderer::DecodesIntoTextures() const {
  // SDL zeroes a texture's pixels as it makes it, here on the game's thread, and the decoding of each page would wait
  // for the textures made before it: with the launch's first frame, which reads eight pages while the window opens,
  // the lobby came later in 13 of 16 paired starts. That frame's pages are decoded beside their textures.
  return device->isSoftware && HasWindow();
}

std::shared_ptr<void> Renderer::LockedPage(const Path& file, uint8_t*& pixels) const {
  const std::optional<glm::ivec2> size = ReadPageSize(file);
  if (!size) return nullptr;
  SDL_Texture* made =
      SDL_CreateTexture(device->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, size->x, size->y);
  if (!made) return nullptr;
  std::shared_ptr<void> owned = Own(made);
  // As a texture made from the decoded pixels would blend.
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  void* locked = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(made, nullptr, &locked, &pitch) != 0) return nullptr;
  // Rows one after another, as the decoded page's would be.
  if (pitch != 4 * size->x) {
    SDL_UnlockTexture(made);
    return nullptr;
  }
  pixels = static_cast<uint8_t*>(locked);
  return owned;
}

void Renderer::ReadPictures(const DrawList& list) {
  ReadAhead(list, this);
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
    const std::shared_ptr<PictureRead> read = std::exchange(texture.reading, {});
    Page page = read->picture.get();
    const Surface& picture = page.picture;
    const bool isRead = picture || page.isInTexture;
    texture.opaque = std::move(page.opaque);
    if (!isRead) LogError("Cannot read the picture {}", (texture.isHalved ? texture.halfFile : texture.file).string());
    if (read->texture) {
      SDL_UnlockTexture(static_cast<SDL_Texture*>(read->texture.get()));
      texture.uploaded = isRead ? read->texture : nullptr;
      texture.revision = Texture::NextRevision();
    } else {
      Keep(texture, picture ? SDL_CreateTextureFromSurface(device->renderer, picture.get()) : nullptr);
    }
    // One that cannot be read is not tried again, though a page whose half cannot be read falls back on the whole.
    if (!isRead) (texture.isHalved ? texture.halfFile : texture.file).clear();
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
  std::vector<uint8_t> pixels = std::exchange(texture.rgba, {});
  if (pixels.empty() && !texture.uploaded) pixels = texture.Unpack();
  if (!pixels.empty()) {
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
