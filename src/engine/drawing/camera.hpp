#pragma once

#include "engine/scene/node.hpp"

namespace plosk {

// Draws everything below its node, down to the next camera, and keeps that node the size of the canvas so that UI can
// be anchored to it. Whatever is under no camera is drawn by the main one. Unless a camera is moved or zoomed, its
// world positions are screen points, so a position can be handed from one camera to another as it is.
class Camera : public Component {
 public:
  explicit Camera(int depth);
  static Camera& Main();

  // Higher depths are drawn later and touched first.
  int depth;
  // The world position in the middle of the screen.
  Vec2 centre{0};
  float zoom = 1;
  // For what belongs to the device rather than the game: it takes input while the game's is locked.
  bool ignoresInputLock = false;
  // Keeps its node the size of the whole window rather than of the layouts' canvas, which stops growing on a screen
  // taller than any layout: for what the device draws at the window's edges, as an advertisement's banner.
  bool spansWindow = false;

  Vec2 WorldToScreen(Vec2 world) const { return (world - centre) * zoom; }
  Vec2 ScreenToWorld(Vec2 point) const { return point / zoom + centre; }
  Affine View() const { return Affine::From(-centre * zoom, 0, Vec2(zoom)); }

  // The camera that draws a node.
  static Camera& Of(const Node& drawn) { return *drawn.GetInParents<Camera>(); }

  void OnUpdate() override;
};

}  // namespace plosk
