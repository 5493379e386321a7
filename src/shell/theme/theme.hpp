#pragma once

#include <array>

#include "engine/drawing/particles.hpp"
#include "engine/ui.hpp"
#include "engine/ui/slider.hpp"

// The game's colours, type and common widgets. Every function makes a new child of `parent`.
namespace plosk {
class Popup;
}

namespace plosk::theme {

inline constexpr Color kCocoa = Color::Rgb(0x8a4a1c);
inline constexpr Color kCream = Color::Rgb(0xfffaf0);
inline constexpr Color kBerry = Color::Rgb(0xe23a85);
inline constexpr Color kPlum = Color::Rgb(0x8c1d55);
inline constexpr Color kGold = Color::Rgb(0xffd41f);
inline constexpr Color kLeaf = Color::Rgb(0x1d7320);
inline constexpr Color kNight = Color::Rgb(0x1d0f3d);
// Red, orange, yellow, green, blue, purple.
inline constexpr std::array kSweetColors{Color::Rgb(0xf5274a), Color::Rgb(0xff8a14), Color::Rgb(0xffd41f),
                                         Color::Rgb(0x3fcb3a), Color::Rgb(0x22a4f5), Color::Rgb(0xac44f0)};

// Big enough to cover any window.
inline constexpr Vec2 kEverywhere{8000, 8000};
// Kept free at the bottom of the screen for the advertisement.
inline constexpr float kBannerHeight = 100;

// --- Type ---

// White and chunky, for anything not on cream.
TextLook Outlined(float size, Color outline = kPlum);
// Gold fading to orange, for prizes and praise.
TextLook Golden(float size);
TextLook Plain(float size, Color color = kCocoa);
TextLook Paragraph(float size = 30, Color color = kCocoa);

struct LabelOptions {
  std::string name = "Label";
  // A key of the text tables, or else a text as it stands.
  std::string key;
  std::string text;
  Vec2 at{0};
  // The text shrinks to fit.
  Vec2 box{0};
  TextLook look = Plain(30);
};
Text& Label(Node& parent, const LabelOptions& options);

// --- Controls ---

enum class Flavour { Green, Pink, Blue, Gold, Purple, Grey };

struct ButtonOptions {
  std::string name;
  // A text key, or else a text as it stands. Either way the button has a "Label" child.
  std::string label;
  std::string text;
  // A picture before the label, or alone in the middle.
  std::string icon;
  Vec2 at{0};
  Vec2 size{280, 92};
  Flavour flavour = Flavour::Green;
  // Whether a label too long for the button widens it, and how: a button lined up with others by its right edge keeps
  // that edge.
  enum class Grow { Never, Leftwards, BothWays } grow = Grow::Never;
};
plosk::Button& Button(Node& parent, const ButtonOptions& options);

struct RoundButtonOptions {
  std::string name;
  std::string icon;
  Vec2 at{0};
  float diameter = 72;
  Flavour flavour = Flavour::Pink;
};
plosk::Button& RoundButton(Node& parent, const RoundButtonOptions& options);

// A count on a pink disc; the disc is the text's parent.
Text& Badge(Node& parent, Vec2 at, std::string text = {});
Slider& Gauge(Node& parent, Vec2 at, Vec2 size);

// --- Surfaces ---

// A camera whose node is the size of the canvas.
Node& Canvas(Node& parent, std::string name, int depth);
// A picture that covers the whole window.
Image& Backdrop(Node& parent, std::string_view sprite);
// A colour over the whole window. It catches no taps by itself.
Image& Veil(Node& parent, Color color = kNight.WithAlpha(.72f));
// A raised cream panel, and a sunken tan box.
Node& Panel(Node& parent, Vec2 at, Vec2 size);
Node& Well(Node& parent, Vec2 at, Vec2 size);

struct CardOptions {
  // A text key, or else a text as it stands; with neither there is no ribbon. Its text is the node "Title".
  std::string title;
  std::string titleText;
  Vec2 size{540, 480};
  Vec2 at{0};
  // For a title longer than most; 0 keeps the ribbon clear of the close button, and no wider than 440.
  float ribbonWidth = 0;
  // Adds the "Close" button.
  bool closable = true;
};
// The widest ribbon that stays clear of the close button of a card that wide.
constexpr float WidestRibbon(float cardWidth) { return cardWidth - 124; }
// The body of a popup. Its ribbon and close button are already staged to pop in.
Node& Card(Popup& popup, const CardOptions& options);
// A button on a card that is staged to pop in. One named "OK" or "Negative" is bound to that handler of the popup.
plosk::Button& CardButton(Popup& popup, Node& card, const ButtonOptions& options);

// --- Life ---

// Slowly turning light behind a prize.
Node& Rays(Node& parent, Vec2 at, float diameter, Color color = Color::Rgb(0xffe27a));
Particles& Twinkles(Node& parent, Vec2 at, Vec2 area);
Particles& SparkBurst(Node& parent, Vec2 at, Color color = kGold, float reach = 90);
// Flies out in the directions between `toward`, in degrees from the x axis.
Particles& Confetti(Node& parent, Vec2 at, float delay = 0, Spread toward = {0, 360});
// Makes a node breathe for ever, without touching its scale.
void Pulse(Node& node, float amount = .05f, float seconds = .7f);
// Shakes a node's head with the sound of a refusal, for a tap on what is locked. `shake` keeps the tween, so that a
// tap during the shake starts no other and the node comes back to rest.
void Refuse(Node& node, Tween& shake);

}  // namespace plosk::theme
