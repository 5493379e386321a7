/*
 * Builds the editor's controls by stacking small pieces: Area places a node, Box paints it, Push
 * makes it a button, and Switch, Stepper and the list entries build on Push. Controls that show a
 * changing value hold no copy of it to keep in step; Watch attaches a component that reads it
 * through a getter again and again. Getters and click actions run long after the builder has
 * returned, so what they capture by reference must live as long as the node.
 */
#include "editor/view/widgets.hpp"

#include "editor/view/tool_pictures.hpp"
#include "engine/core/strings.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/input/input.hpp"

namespace plosk::tool_ui {
namespace {

// A button's caption, and the room it leaves on either side of it.
constexpr float kCaptionSize = 20, kLabelInset = 4;

// Updating on enabling as well keeps a node that was hidden from reappearing with an old value.
class Watcher : public Component {
 public:
  explicit Watcher(Action update) : update(std::move(update)) {}
  void OnEnabled() override { update(); }
  void OnLateUpdate() override { update(); }

 private:
  Action update;
};

// The node must already have an Image. Its colour is overwritten at each update, so a colour set
// elsewhere does not last.
void LightWhile(Button& button, Getter<bool> isOn) {
  Watch(button.node, [&image = button.node.Require<Image>(), isOn] { image.color = isOn() ? kChosen : kControl; });
}

// Long lists run into further columns rather than scroll, so that everything is one click away. A click beside the
// list or Escape closes it and chooses nothing; the Escape goes no further.
void OpenList(Node& under, const std::vector<std::string>& items, std::function<void(int)> onPick) {
  constexpr int kPerColumn = 15;
  Node& canvas = Camera::Of(under).node;
  // The shade covers the whole canvas and owns the list, so destroying it removes both, whichever
  // way the list is closed.
  Node& shade = canvas.AddChild("List").Stretch();
  shade.Add<Button>().OnClick(shade, [&shade] { shade.Destroy(); }).reacts = false;
  shade.Add<BackKeyCatcher>().onBack.Connect(shade, [&shade] { shade.Destroy(); });

  const int count = static_cast<int>(items.size());
  const float width = under.Size().x;
  // The whole-number division rounds the columns up: 32 items give 46 / 15 = 3 columns of 15 rows.
  // At width 170 that makes 3 * 172 + 10 = 526 by 15 * 42 + 10 = 640.
  const Vec2 size =
      Vec2((count + kPerColumn - 1) / kPerColumn, std::min(count, kPerColumn)) * Vec2(width + 2, kRow + 2) + 10.f;
  // Turns the lower left corner of the control into a place measured right and down from the
  // canvas's top left. On a 1920 by 1080 canvas centred on the origin, (-946, 486) becomes (14,
  // 54).
  const Vec2 corner = (under.ToWorld(under.LocalRect().min) + canvas.Size() * Vec2(.5f, -.5f)) * Vec2(1, -1);
  // A list that would pass the right or bottom edge is moved back until it ends there.
  Node& list = Box(shade, "Items", glm::min(corner, canvas.Size() - size), size, Color::Rgb(0x0f0d1a));
  for (int i = 0; i < count; ++i) {
    // Fills each column downwards: item 17 falls in column 1, row 2, which at width 170 is (178,
    // 90).
    Push(list, items[i], Vec2(i / kPerColumn, i % kPerColumn) * Vec2(width + 2, kRow + 2) + 6.f, width,
         [&shade, onPick, i] {
           shade.Destroy();
           onPick(i);
         });
  }
}

}  // namespace

void Watch(Node& node, Action update) { node.Add<Watcher>(std::move(update)); }

// Nodes are placed by their centre with y pointing up, hence the half size and the flip: a 170 by
// 40 area at (14, 14) has its centre at (99, -34).
Node& Area(Node& parent, std::string name, Vec2 at, Vec2 size) {
  return parent.AddChild(std::move(name), (at + size / 2.f) * Vec2(1, -1)).SetAnchor(Anchor::kTopLeft).SetSize(size);
}

Node& Box(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  return Area(parent, std::move(name), at, size).Add<Image>("editor/box", color).node;
}

Node& ShownWhile(Node& parent, Vec2 at, Vec2 size, Getter<bool> condition) {
  Node& area = Area(parent, "Section", at, size);
  // The parent does the watching, because a watcher on the area would stop with it and could never
  // show it again.
  Watch(parent, [&area, condition] { area.SetActive(condition()); });
  return area;
}

Text& Caption(Node& parent, std::string text, Vec2 at, float width, Color color) {
  return Area(parent, "Caption", at, {width, kRow})
      .Add<Text>(std::move(text), TextLook{.size = 20, .color = color, .align = TextAlign::Left, .heavy = false});
}

Text& Centred(Node& parent, std::string text, float size, Color color) {
  return parent.AddChild("Label")
      .Stretch({kLabelInset, 1})
      .Add<Text>(std::move(text), TextLook{.size = size, .color = color, .heavy = false});
}

// Measures with the size, weight and inset that Push gives its caption through Centred, so these
// must change together.
float FittingWidth(const std::string& caption) {
  return Shaper().Measure(caption, TextLook{.size = kCaptionSize, .heavy = false}).x + 2 * kLabelInset;
}

Button& Push(Node& parent, const std::string& caption, Vec2 at, float width, Action onClick, Color color) {
  Node& box = Box(parent, caption, at, {width, kRow}, color);
  Centred(box, caption, kCaptionSize);
  return box.Add<Button>().OnClick(box, std::move(onClick));
}

// Keeps no state of its own: it lights up only if the click changes what `isOn` reads.
Button& Switch(Node& parent, const std::string& caption, Vec2 at, float width, Getter<bool> isOn, Action onClick) {
  Button& button = Push(parent, caption, at, width, std::move(onClick));
  LightWhile(button, std::move(isOn));
  return button;
}

Button& Entry(Node& parent, const std::string& key, Vec2 at, float size, Getter<bool> isChosen, Action onClick) {
  Node& box = Box(parent, key, at, Vec2(size), kControl);
  AddToolPicture(box, key, size - 8);
  Button& button = box.Add<Button>().OnClick(box, std::move(onClick));
  // An entry without a getter keeps its plain colour.
  if (isChosen) LightWhile(button, std::move(isChosen));
  return button;
}

TextField& Field(Node& parent, std::string name, Vec2 at, float width, Getter<std::string> shown,
                 std::function<void(const std::string&)> onTyped) {
  Node& box = Box(parent, std::move(name), at, {width, kRow}, Color::Rgb(0xf4f1ff));
  auto& field = box.Add<TextField>(Centred(box, "", 20, kDesk));
  // Nine digits reach at most 999999999, which still fits a 32-bit int in NumberField.
  field.maxBytes = 9;
  field.replacesOnFocus = true;
  field.onChanged.Connect(box, std::move(onTyped));
  Watch(box, [&field, shown] {
    // While the field has focus it is left alone, or the shown value would overwrite what is being
    // typed.
    if (!field.HasFocus()) field.SetValue(shown());
  });
  return field;
}

void NumberField(Node& parent, std::string name, Vec2 at, float width, Getter<int&> value) {
  Field(
      parent, std::move(name), at, width, [value] { return std::to_string(value()); },
      [value](const std::string& text) { value() = std::max(ParseInt(text).value_or(0), 0); });
}

void Stepper(Node& parent, const std::string& name, Vec2 at, Getter<int&> value, int min, int max, bool typeable) {
  // Both lambdas copy the getter and the bounds, as they outlive this call. Clamping follows the
  // step, so + at a maximum of 10 stays at 10.
  const auto stepBy = [=](int step) { return [=] { value() = std::clamp(value() + step, min, max); }; };
  Push(parent, "−", at, kRow, stepBy(-1)).node.name = name + "L";
  // The buttons take 0 to 40 and 128 to 168, which leaves the 80 wide number a gap of 4 on either
  // side.
  Push(parent, "+", at + Vec2(kRow + 88, 0), kRow, stepBy(1)).node.name = name + "R";
  if (typeable) return NumberField(parent, name, at + Vec2(kRow + 4, 0), 80, value);
  Text& number = Centred(Area(parent, name, at + Vec2(kRow + 4, 0), {80, kRow}), "", 24);
  Watch(number.node, [&number, value] { number.Set(value()); });
}

void Dropdown(Node& parent, std::string name, Vec2 at, float width, Getter<std::vector<std::string>> items,
              Getter<std::string> shown, std::function<void(int)> onPick) {
  Node& box = Box(parent, std::move(name), at, {width, kRow}, kControl);
  // The items are asked for at each opening, so the list is up to date even if it has changed
  // since the control was built.
  box.Add<Button>().OnClick(box, [&box, items, onPick] { OpenList(box, items(), onPick); });
  Text& label = Centred(box, "");
  Watch(box, [&label, shown] { label.Set(shown() + " ▾"); });
}

}  // namespace plosk::tool_ui
