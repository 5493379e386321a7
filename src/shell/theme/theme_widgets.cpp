/*
 * Builds the theme's buttons, surfaces and popup cards out of sprites and labels. Button does the
 * main work: RoundButton and CardButton go through it, and Card gets its close button from
 * RoundButton. Each button ends up with a GlazedButton component, which remembers its glaze and
 * label so that it can switch to grey and back. Card and CardButton also enter their nodes in the
 * popup's lists, which is how those parts get staged.
 */
#include "engine/drawing/camera.hpp"
#include "shell/popups/popup.hpp"
#include "shell/theme/theme.hpp"

namespace plosk::theme {
namespace {

struct Glaze {
  const char* sprite;
  Color rim;
};

// Indexed by the value of Flavour, so the order here must match that enum, and a new flavour needs
// its entry at the same place.
constexpr std::array<Glaze, 6> kGlazes{{{"ui/button_green", kLeaf},
                                        {"ui/button_pink", kPlum},
                                        {"ui/button_blue", Color::Rgb(0x0b559e)},
                                        {"ui/button_gold", Color::Rgb(0xa05a00)},
                                        {"ui/button_purple", Color::Rgb(0x5d1699)},
                                        {"ui/button_grey", Color::Rgb(0x5c566b)}}};

// A button's lip is at its bottom, so the middle of its face is a little higher.
constexpr float kFaceLift = .04f;

// A glazed button that cannot be pressed turns grey, label and all, so that its colour no longer invites a tap. Its
// pictures, such as the coin of a price, fade into the grey.
class GlazedButton : public plosk::Button {
 public:
  GlazedButton(const Glaze& glaze, Text& label) : glaze(glaze), label(label) {}

  void SetInteractable(bool value) override {
    // Fading multiplies the alpha, so a repeated call must stop here. Disabling twice would take a
    // picture from .4 to .16 and list it twice.
    if (value == IsInteractable()) return;
    plosk::Button::SetInteractable(value);
    const Glaze& shown = value ? glaze : kGlazes[static_cast<size_t>(Flavour::Grey)];
    Image& face = node.Require<Image>();
    face.SetSprite(shown.sprite);
    if (label) label->look.outlineColor = shown.rim;
    value ? Unfade() : Fade(face);
  }

 private:
  static constexpr float kFadedPicture = .4f;

  // The face is left out because it has already changed to the grey sprite. The other pictures are
  // remembered, so that only those that were faded get their alpha back.
  void Fade(const Image& face) {
    for (Image* picture : node.GetAllInChildren<Image>()) {
      if (picture == &face) continue;
      picture->color.a *= kFadedPicture;
      faded.emplace_back(*picture);
    }
  }
  void Unfade() {
    for (const Ref<Image>& picture : faded) {
      // Dividing undoes the factor and keeps the picture's own alpha: .5 fades to .2 and returns
      // to .5. A picture that is gone by now is skipped.
      if (picture) picture->color.a /= kFadedPicture;
    }
    faded.clear();
  }

  // A reference, not a copy: it has to name an entry of kGlazes or something else that outlives
  // the button.
  const Glaze& glaze;
  Ref<Text> label;
  std::vector<Ref<Image>> faded;
};

class CoverWindow : public Component {
 public:
  void OnLateUpdate() override {
    // The larger ratio sets one scale for both axes, so the picture covers the window undistorted.
    // A 1200 by 800 view over a 1000 by 1000 node needs 1.2 and .8, and gets 1.2. It is worked out
    // every frame, to follow a window that changes size, and does not go below 1.
    const Vec2 needed = Screen().VisibleSize() / node.Size();
    node.SetScale(std::max({needed.x, needed.y, 1.f}));
  }
};

Node& Surface(Node& parent, std::string_view sprite, std::string name, Vec2 at, Vec2 size) {
  return AddImage(parent, sprite, {.name = std::move(name), .at = at, .size = size}).node;
}

Node& Ribbon(Node& card, const CardOptions& options) {
  // A card 540 wide gets a ribbon of 400, and one of 580 or more stays at 440, unless the caller
  // gives a width.
  const Vec2 size(options.ribbonWidth > 0 ? options.ribbonWidth : std::min(options.size.x - 140, 440.f), 96);
  Node& ribbon = Surface(card, "ui/button_pink", "Ribbon", {0, -4}, size).SetAnchor(Anchor::kTop);
  // Some scripts reach further above and below their line than others: the title may take nearly all of the height,
  // and a long one reaches into the ribbon's rounded ends.
  Label(ribbon, {.name = "Title",
                 .key = options.title,
                 .text = options.titleText,
                 .at = {0, size.y * kFaceLift},
                 .box = size - Vec2(48, 14),
                 .look = Outlined(46)});
  return ribbon;
}

}  // namespace

// Within this namespace the plain name Button means this function, so the class has to be written
// plosk::Button.
plosk::Button& Button(Node& parent, const ButtonOptions& options) {
  const Glaze& glaze = kGlazes[static_cast<size_t>(options.flavour)];
  Node& body = Surface(parent, glaze.sprite, options.name, options.at, options.size);
  const float height = options.size.y;
  // The space for icon and label, inset in proportion to the height. At 280 by 92 it is 234 by
  // about 70, with its centre raised by 3.68.
  Rect room = Rect::Around({0, height * kFaceLift}, options.size - Vec2(.5f, .24f) * height);
  if (!options.icon.empty()) {
    const float iconSize = height * .6f;
    const bool alone = options.label.empty() && options.text.empty();
    const Vec2 at(alone ? 0 : room.min.x + iconSize / 2, room.Centre().y);
    AddImage(body, options.icon, {.name = "Icon", .at = at, .size = Vec2(iconSize)}).keepAspect = true;
    // The icon takes its width from the left of the room, and the label is centred in what
    // remains.
    room.min.x += iconSize;
  }
  // Made even when there is no text, as GlazedButton needs a label. On a round button of diameter
  // 72 the room is 33.5 wide and the icon 46.2, which leaves a negative width; the floor of 1
  // keeps the box valid.
  Text& label = Label(body, {.key = options.label,
                             .text = options.text,
                             .at = room.Centre(),
                             .box = glm::max(room.Size(), 1.f),
                             .look = Outlined(height * .45f, glaze.rim)});
  if (options.grow != ButtonOptions::Grow::Never) {
    const Vec2 wanted = label.PreferredSize();
    // Only the missing width is added. If the word wants 40 more, body and label both widen by 40,
    // the icon moves 20 left to stay by the left end, and Leftwards moves the body 20 left to hold
    // its right edge.
    const float wider = std::max(wanted.x - label.node.Size().x, 0.f);
    // Some scripts stand taller than others: their word may take the button's whole height.
    const float taller = std::clamp(wanted.y, label.node.Size().y, height);
    body.SetSize(options.size + Vec2(wider, 0));
    label.node.SetSize({label.node.Size().x + wider, taller});
    if (Node* icon = body.Find("Icon")) icon->SetLocalPosition(icon->LocalPosition() - Vec2(wider / 2, 0));
    if (options.grow == ButtonOptions::Grow::Leftwards) body.SetLocalPosition(options.at - Vec2(wider / 2, 0));
  }
  return body.Add<GlazedButton>(glaze, label);
}

plosk::Button& RoundButton(Node& parent, const RoundButtonOptions& options) {
  auto& button = Button(parent, {.name = options.name,
                                 .icon = options.icon,
                                 .at = options.at,
                                 .size = Vec2(1, 1.07f) * options.diameter,
                                 .flavour = options.flavour});
  button.padding = 8;
  return button;
}

Text& Badge(Node& parent, Vec2 at, std::string text) {
  Node& disc = AddImage(parent, "ui/badge", {.name = "Badge", .at = at}).node;
  return Label(disc, {.text = std::move(text), .box = {30, 30}, .look = Plain(22, kWhite)});
}

Slider& Gauge(Node& parent, Vec2 at, Vec2 size) {
  Node& track = Surface(parent, "ui/bar_back", "Gauge", at, size);
  // The slider sits on the track and is given the fill image, which stretches over the track.
  return track.Add<Slider>(track.AddChild("Fill").Stretch().Add<Image>("ui/bar_fill"));
}

Node& Canvas(Node& parent, std::string name, int depth) {
  return parent.AddChild(std::move(name)).Add<Camera>(depth).node;
}

Image& Backdrop(Node& parent, std::string_view sprite) {
  Image& image = AddImage(parent, sprite, {.name = "Backdrop"});
  image.node.Add<CoverWindow>();
  return image;
}

Image& Veil(Node& parent, Color color) {
  return AddImage(parent, "ui/white", {.name = "Veil", .size = kEverywhere, .color = color});
}

Node& Panel(Node& parent, Vec2 at, Vec2 size) { return Surface(parent, "ui/panel", "Panel", at, size); }

Node& Well(Node& parent, Vec2 at, Vec2 size) { return Surface(parent, "ui/well", "Well", at, size); }

Node& Card(Popup& popup, const CardOptions& options) {
  Node& card = Surface(popup.node, "ui/card", "Card", options.at, options.size);
  card.Add<PointerTarget>();
  if (!options.title.empty() || !options.titleText.empty())
    popup.DefaultTweeningButtons.emplace_back(Ribbon(card, options));
  if (options.closable) {
    auto& close = RoundButton(card, {.name = "Close", .icon = "ui/icon_close", .at = {-22, -16}, .diameter = 68});
    // The anchor makes the offset count from the card's top right corner, 22 to the left and 16
    // down.
    close.OnClick(popup, &Popup::OnEventClose).node.SetAnchor(Anchor::kTopRight);
    popup.CloseTweeningButtons.emplace_back(close.node);
  }
  return card;
}

plosk::Button& CardButton(Popup& popup, Node& card, const ButtonOptions& options) {
  auto& button = Button(card, options);
  // Matched by the exact name. For other names the caller attaches a handler to the returned
  // button.
  if (options.name == "OK") button.OnClick(popup, &Popup::OnEventOK);
  if (options.name == "Negative") button.OnClick(popup, &Popup::OnEventNegative);
  popup.tweeningObjects.push_back({.obj = button.node, .delay = .1f});
  return button;
}

}  // namespace plosk::theme
