#include "engine/text/text.hpp"

#include "engine/core/worker_pool.hpp"
#include "engine/drawing/screen.hpp"

namespace plosk {
namespace {

// A shaper keeps its fonts to itself, so a worker paints with its own.
TextShaper& ShaperOfThisThread() {
  if (!WorkerPool::IsWorkerThread()) return Shaper();
  thread_local TextShaper own;
  own.SetLanguage(Shaper().Language());
  return own;
}

}  // namespace

Vec2 Text::PreferredSize() const { return Shaper().Measure(value, look, look.wrap ? node.Size().x : 0); }

Text::Drawn Text::Paint(float pixelsPerUnit) const {
  TextBitmap bitmap = ShaperOfThisThread().Render(value, look, node.Size(), pixelsPerUnit);
  Drawn painted{value, look, node.Size(), pixelsPerUnit, Rect::Around(bitmap.offset, bitmap.size)};
  if (!bitmap.rgba.empty())
    painted.texture = std::make_unique<Texture>(bitmap.width, bitmap.height, std::move(bitmap.rgba));
  return painted;
}

float Text::PixelsPerUnit() {
  // Two texels to the pixel stay smooth at any position, and leave room to be scaled up.
  return std::min(std::ceil(Screen().PixelsPerUnit() * 8) / 4, 3.f);
}

bool Text::IsStale(float pixelsPerUnit) const {
  return drawn.value != value || drawn.look != look || drawn.room != node.Size() ||
         drawn.pixelsPerUnit != pixelsPerUnit;
}

bool Text::NeedsPreparing() const { return !value.empty() && IsStale(PixelsPerUnit()); }

// The old picture is let go in Draw, as the graphics card's copy of it may be dropped only on the main thread.
void Text::Prepare() { prepared = Paint(PixelsPerUnit()); }

void Text::Draw(DrawList& list) {
  if (value.empty()) return;
  if (prepared) {
    drawn = std::move(*prepared);
    prepared.reset();
  } else if (const float pixelsPerUnit = PixelsPerUnit(); IsStale(pixelsPerUnit)) {
    drawn = Paint(pixelsPerUnit);
  }
  const Vec2 centre = node.LocalRect().Centre();
  if (drawn.texture) list.Box(*drawn.texture, {drawn.box.min + centre, drawn.box.max + centre}, {{0, 0}, {1, 1}});
}

}  // namespace plosk
