/*
 * Keeps a camera's node the size of the canvas, or of the visible window while spansWindow is set.
 */
#include "engine/drawing/camera.hpp"

#include "engine/drawing/screen.hpp"

namespace plosk {

Camera::Camera(int depth) : depth(depth) { node.SetSize(Screen().Size()); }

Camera& Camera::Main() { return Node::Root().Require<Camera>(); }

void Camera::OnUpdate() { node.SetSize(spansWindow ? Screen().VisibleSize() : Screen().Size()); }

}  // namespace plosk
