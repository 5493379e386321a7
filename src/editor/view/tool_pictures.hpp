#pragma once

#include <string>

#include "engine/scene.hpp"

namespace plosk {

// A new child, `size` across, that pictures a tool key, or a piece, blocker or goal token. A key without a picture is
// logged and shown as its text.
Node& AddToolPicture(Node& parent, const std::string& key, float size, Vec2 at = {});

}  // namespace plosk
