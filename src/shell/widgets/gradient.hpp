#pragma once

#include "engine/text/text.hpp"

namespace plosk {

// Shades the text on its node from one colour at the top to another at the bottom. The shading fades with the text.
class Gradient : public Component {
 public:
  void ChangeColor(Color top, Color bottom) {
    topColor = top;
    bottomColor = bottom;
    TextLook& look = node.Require<Text>().look;
    look.color = Lerp(bottom, top, Clamp01(Offset + .5f));
    look.bottomColor = Lerp(top, bottom, Clamp01(1.5f - Offset));
  }

  Color topColor = kWhite;
  Color bottomColor = kBlack;
  // Above a half it pulls the bottom towards the top colour, and below, the top towards the bottom colour.
  float Offset = .5f;

  void OnEnabled() override { ChangeColor(topColor, bottomColor); }
};

using GradientText = Gradient;

}  // namespace plosk
