#pragma once

// What a view needs on top of the scene: pictures, texts and the common controls.

#include "engine/drawing/image.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/scene.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
