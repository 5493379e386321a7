#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/drawing/draw_list.hpp"
#include "engine/drawing/frame_damage.hpp"
#include "engine/drawing/opacity.hpp"

struct SDL_Texture;
struct SDL_Window;

namespace plosk {

// A window and the graphics card behind it.
class Renderer {
 public:
  // SDL keeps its hints, and what it has found the processor can do, without a lock. This sets the hints that drawing
  // needs and has SDL look at the processor, on the thread that draws, before the window's thread or any that decodes
  // pictures starts: from then on those threads only read them.
  static void SettleBeforeThreads();
  // Starts SDL's window system, and says how large a window as near to `size` as the desktop allows will be. Throws
  // when there is no display. SDL's video adds hints of its own as it starts, so no other thread may call SDL until
  // this has returned.
  static glm::ivec2 StartWindowSystem(glm::ivec2 size);
  // A visible window of that size, once the window system has started and SettleBeforeThreads has run. It may be
  // opened on another thread than the one that then draws into it, and nothing else of SDL's may be started meanwhile.
  static std::unique_ptr<Renderer> OpenWindow(const std::string& title, glm::ivec2 size);
  // Whether the window would be drawn by SDL's own rasteriser, which can draw before the window exists.
  static bool DrawsBeforeWindow();
  // A renderer that draws frames at once, at first `size` in pixels, and shows them in the window that `open` makes
  // with OpenBareWindow, on a thread of its own; the first to be shown waits for it.
  static std::unique_ptr<Renderer> OpenBeforeWindow(glm::ivec2 size, std::packaged_task<SDL_Window*()> open);
  // A visible window, and the pixels that SDL shows in it, but no renderer.
  static SDL_Window* OpenBareWindow(const std::string& title, glm::ivec2 size);
  // For taking pictures on a machine that may have no display.
  static std::unique_ptr<Renderer> OpenOffscreen(glm::ivec2 size);

  // Starts reading, on threads of their own, the picture files that the list is the first to draw; Render takes
  // them. It needs no window, so a frame can start it while the window is still opening; given the renderer that
  // will draw them, it may read them straight into its textures.
  static void ReadAhead(const DrawList& list, const Renderer* drawing = nullptr);

  // False while a renderer that draws before its window waits for it.
  bool HasWindow() const;
  glm::ivec2 Pixels() const;
  // Pixels to a point of the window system, which counts the mouse in points.
  float PixelDensity() const;
  // Draws what changed since the last frame; false if nothing did, and there is nothing new to present.
  bool Render(const DrawList& list);
  // The next Render draws the whole window, as after the window system lost its pixels.
  void RedrawAll() {
    damage.RedrawAll();
    underlay.isPassedOver = true;
    overlay.isStale = true;
  }
  // The window system lost what the renderer drew into its own textures, or the textures themselves.
  void LoseTargets();
  // Whether each frame is drawn into a texture that keeps it and then copied to the window, as on a graphics card,
  // even on SDL's rasteriser, whose window keeps its pixels.
  bool composesApart = false;
  // Whether what an opaque picture hides is drawn all the same; a picture drawn so shows whether what was left undrawn
  // was truly hidden.
  bool drawsHidden = false;
  // What the last Render filled, in areas of the window.
  double DrawnAreas() const { return drawnAreas; }
  // SDL's name for it.
  std::string Name() const;
  // The pages read from files that are now held on the graphics card.
  size_t PicturesHeld() const { return picturesRead.size(); }
  void Present();
  // Writes what was rendered last as a PNG.
  bool SavePicture(const Path& file);

 private:
  struct Device;

  // Opening the window and the device, and what the other parts draw into: renderer.cpp.
  Renderer(const std::string& title, glm::ivec2 size, unsigned flags);
  Renderer() = default;
  // After drawing into a texture of its own, draws into the window again.
  void TargetWindow();
  // A texture of `size` that the renderer draws into, in the window's format, or with an alpha channel.
  std::shared_ptr<SDL_Texture> MakeTarget(glm::ivec2 size, bool hasAlpha = false);

  // Reading, uploading and letting go of picture pages: renderer_pages.cpp.
  // Reads the picture files that this frame is the first to draw, side by side, and uploads them.
  void ReadPictures(const DrawList& list);
  void ReleasePicturesUndrawnSince(double time);
  // A texture held as a picture holds it: the device lasts until the last texture goes.
  std::shared_ptr<void> Own(SDL_Texture* made) const;
  void Keep(Texture& texture, SDL_Texture* made);
  // A texture of the size that the page's file gives, locked for the page to be decoded into `pixels`; null where the
  // file or SDL will not have it, and the page is decoded beside its texture.
  std::shared_ptr<void> LockedPage(const Path& file, uint8_t*& pixels) const;
  bool DecodesIntoTextures() const;
  SDL_Texture* Upload(Texture& texture);

  // The frame's composition, what hides what, and the parts left to draw: renderer_frame.cpp.
  // Fills `cutQuads` with the quads of batch `index` that reach into `rect`; false if all of them do, and the batch is
  // drawn as it stands.
  bool KeepQuadsInside(const DrawList& list, size_t index, const PixelRect& rect, const FrameDamage& from);
  // Fills `into` with the quads of batches `first` to `end` that hide what lies beneath them, on a window that keeps
  // its pixels.
  void FindOccluders(const DrawList& list, size_t first, size_t end, glm::ivec2 window, std::vector<Occluder>& into);
  // The parts of each rectangle that batches `first` to `end` leave to draw, and from which batch.
  struct Parts {
    std::vector<Part> parts;
    // Where each rectangle's parts end.
    std::vector<size_t> ends;
    // What hides what lies beneath it, for its owner's damage and then its cuts: the window, the underlay and the
    // overlay each keep their own, as the two are composed in the middle of the window's frame.
    std::vector<Occluder> occluders;
  };
  void CutIntoParts(const DrawList& list, std::span<const PixelRect> rects, size_t first, size_t end, glm::ivec2 window,
                    Parts& into);
  // Draws the parts of each rectangle, over `beneath` where they start at batch `base`, or if null the clear colour,
  // or a clear of no colour and no alpha where `isTransparent`.
  void DrawParts(const DrawList& list, std::span<const PixelRect> rects, size_t base, size_t end,
                 const FrameDamage& from, const Parts& cut, SDL_Texture* beneath, bool isTransparent = false);
  // Draws the batches from `first` to `end` inside `rect`.
  void DrawLayers(const DrawList& list, const PixelRect& rect, size_t first, size_t end, const FrameDamage& from);
  void Clear(const PixelRect& rect, bool isTransparent);
  // Makes the frame's texture of the window's size, on a renderer whose window does not keep its pixels.
  void HoldFrame(glm::ivec2 window);
  // Whether this frame is drawn into the frame's texture; makes the damage the whole window where it is not.
  bool IntoFrame(std::span<const PixelRect> rects, glm::ivec2 window);
  // Whether what the last frame drew is still there to draw the next over.
  bool KeepsPixels() const;

  // The underlay and the popup's copy over it: renderer_underlay.cpp.
  // How many batches at the bottom of the list to draw from the underlay this frame; 0 for none.
  size_t UnderlayLayers(const DrawList& list);
  // Brings the underlay's pixels up to date with the list's first `layers` batches; false if it cannot be made.
  bool ComposeUnderlay(const DrawList& list, size_t layers, glm::ivec2 window);
  // Brings the overlay's pixels up to date with the batches above the sweeping one, `beneath`, where it pays to copy it
  // in their place inside `rects` this frame; false where it does not, or there is no underlay.
  bool ComposeOverlay(const DrawList& list, size_t beneath, std::span<const PixelRect> rects, glm::ivec2 window);
  // Whether at most a quarter of the vertices of the batches from `first` on differ from the last frame's.
  bool MostlyStill(const DrawList& list, size_t first);
  // Makes the overlay's texture of the window's size, which the window blends as colours multiplied by their alpha;
  // false if the renderer cannot.
  bool HoldOverlay(glm::ivec2 window);
  // The overlay's pixels that copying it inside `rects` fills, or copies them.
  int64_t CopyOverlay(std::span<const PixelRect> rects, bool draws);

  // Shared with the uploaded textures, which must be released before it.
  std::shared_ptr<Device> device = std::make_shared<Device>();
  std::vector<Vec2> positions;
  std::vector<DrawList::Vertex> cutQuads;
  PartCutter cutter;
  // The window's, the underlay's and the overlay's, and what the window shows of the underlay.
  Parts top, under, over;
  std::vector<PixelRect> seen;
  // Each batch's texture on the card, its revision and its clip, for the frame being drawn.
  std::vector<SDL_Texture*> textures;
  std::vector<uint64_t> revisions;
  std::vector<PixelRect> clips;
  FrameDamage damage;
  // A graphics card's back buffer does not keep its pixels past a present, so the frame is drawn into this instead and
  // copied to the window whole: only what changed is drawn, as on SDL's rasteriser, which draws into the window's own.
  struct Frame {
    std::shared_ptr<SDL_Texture> texture;
    bool cannotMake = false;
    // A frame was drawn straight into the window since it was last drawn into the texture.
    bool isBehind = false;
  } frame;
  // Where a layer changes all over the window every frame, as a glow turning behind a popup does, what lies beneath it
  // is composed apart in a texture of the window's size and kept from frame to frame: each frame draws it as one
  // picture, and only what changed among the layers beneath is drawn again into it.
  struct Underlay {
    std::shared_ptr<SDL_Texture> texture;
    FrameDamage damage;
    // The sweeping layer of the last frame, and for how many frames it has been the same: a short sweep, as of a veil
    // that fades in, is not worth a window's worth of pixels.
    size_t sweeping = 0;
    int steadyFrames = 0;
    int framesUnused = 0;
    // The frame is drawn whole without it, as after the window lost its pixels.
    bool isPassedOver = false;
  } underlay;
  // Over such a layer, the still pictures of a popup above it (a wheel, its card and buttons) are composed apart too,
  // in a texture whose colours are multiplied by their alpha, and each frame copies it as one picture over the
  // rectangles that those pictures cover, rather than blending each of them there again.
  struct Overlay {
    std::shared_ptr<SDL_Texture> texture;
    FrameDamage damage;
    // Where it is copied, and the first batch it holds.
    std::vector<PixelRect> covered;
    size_t first = 0;
    // The last frame's batches and vertices of the layers above the sweeping one.
    std::vector<DrawList::Batch> lastBatches;
    std::vector<DrawList::Vertex> lastVertices;
    int steadyFrames = 0;
    int framesUnused = 0;
    // Its pixels have not followed the list's changes.
    bool isStale = true;
    // The renderer cannot blend such a texture, as SDL's software one cannot.
    bool cannotMake = false;
  } overlay;
  double drawnAreas = 0;
  // What composing the underlay and the overlay filled this frame, in pixels.
  int64_t underlayDrawn = 0, overlayDrawn = 0;
  // Those read from files, which can be let go and read again.
  std::vector<Texture*> picturesRead;
};

}  // namespace plosk
