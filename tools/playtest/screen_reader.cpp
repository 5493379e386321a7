/*
 * Finds what is shown on the screen and which of it a tap would reach. Each query walks the scene
 * afresh, back to front, and judges an entry by its middle point. WouldGetTap is the test that the
 * list of controls and the searches by path or text share: it asks the input system what lies at
 * that point.
 */
#include "playtest/screen_reader.hpp"

#include "engine/core/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/ui.hpp"

namespace plosk::screen_reader {
namespace {

using Entry = SceneWalk::Entry;

Vec2 MiddleOf(const Entry& entry) {
  const Rect shown = entry.ScreenRect();
  // An empty rectangle has no useful centre, so the node's own position is projected instead.
  return shown.IsEmpty() ? entry.camera->WorldToScreen(entry.node->Position()) : shown.Centre();
}

const Text* ShownText(const Entry& entry) {
  const Text* text = entry.node->Get<Text>();
  // Text that is fully transparent, scaled to nothing or clipped away at its middle counts as not
  // shown.
  const bool shown = text && text->IsEnabled() && !text->Value().empty() && entry.pen.tint.a * text->color.a > 0 &&
                     entry.node->WorldScale().x != 0 && entry.pen.clip.Contains(MiddleOf(entry));
  return shown ? text : nullptr;
}

bool WouldGetTap(const Entry& entry) {
  PointerTarget* target = Input().TargetAt(MiddleOf(entry));
  const auto* button = dynamic_cast<Button*>(target);
  // The target hit must be the one the node belongs to, so a label is tappable through the button
  // around it, but not when something else covers it.
  return target && target == entry.node->GetInParents<PointerTarget>() && (!button || button->IsInteractable());
}

// Ancestors need not be direct parents: "Popup/Close" fits a Close at any depth below a Popup. The
// path is a copy because it is used up on the way to the root.
bool IsNamed(const Node& node, std::vector<std::string> path) {
  if (node.name != path.back()) return false;
  for (const Node* at = &node; at && !path.empty(); at = at->Parent()) {
    if (at->name == path.back()) path.pop_back();
  }
  return path.empty();
}

Vec2 PointOf(const std::string& what, const std::function<bool(const Entry&)>& matches) {
  SceneWalk walk;
  const auto& entries = walk.Collect();
  // Goes from the front backwards and passes over matches that are covered, so the front-most
  // reachable one is chosen.
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (matches(*entry) && WouldGetTap(*entry)) return MiddleOf(*entry);
  }
  // Tells a missing node from one that is there but out of reach.
  if (std::ranges::none_of(entries, matches)) throw std::runtime_error(what + " is not on the screen");
  throw std::runtime_error(what +
                           (Input().IsLocked() ? " would not get the tap: input is locked" : " would not get the tap"));
}

}  // namespace

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (SceneWalk walk; const Entry& entry : walk.Collect()) {
    if (const Text* text = ShownText(entry)) texts.push_back(text->Value());
  }
  return texts;
}

std::vector<Tappable> Tappables() {
  std::vector<Tappable> found;
  for (SceneWalk walk; const Entry& entry : walk.Collect()) {
    // A plain target only keeps taps from what lies behind it.
    const PointerTarget* target = entry.node->Get<PointerTarget>();
    if (!target || typeid(*target) == typeid(PointerTarget) || !WouldGetTap(entry)) continue;
    found.push_back({entry.node->name, MiddleOf(entry), dynamic_cast<const Button*>(target) != nullptr});
  }
  return found;
}

std::vector<std::string> TappableButtons() {
  std::vector<std::string> names;
  for (const Tappable& tappable : Tappables()) {
    if (tappable.isButton) names.push_back(tappable.name);
  }
  return names;
}

Vec2 PointOfNode(const std::string& path) {
  return PointOf(path, [names = Split(path, '/')](const Entry& entry) { return IsNamed(*entry.node, names); });
}

Vec2 PointOfText(const std::string& text) {
  return PointOf(text, [&](const Entry& entry) { return ShownText(entry) && ShownText(entry)->Value() == text; });
}

}  // namespace plosk::screen_reader
