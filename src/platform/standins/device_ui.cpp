/*
 * Draws the phone-like dialogs and notices on canvases of their own under the device node, apart
 * from the game's scene. A modal is an overlay with a cover and a back-key catcher, and a sheet is
 * a modal with labels and two choices. Depth settles what lies on top: plain overlays lowest, then
 * modals, then toasts.
 */
#include "platform/standins/device_ui.hpp"

#include "engine/input/input.hpp"
#include "platform/platform.hpp"

namespace plosk::device_ui {

Node& Overlay(std::string name, int depth) {
  Node& canvas = Platform::Device().AddChild(std::move(name));
  Camera& camera = canvas.Add<Camera>(depth);
  camera.ignoresInputLock = true;
  camera.spansWindow = true;
  camera.OnUpdate();
  return canvas;
}

Node& Modal(std::string name, Color cover, Action onBack) {
  Node& canvas = Overlay(std::move(name), kDepth + 1);
  AddImage(canvas, "ui/white", {.name = "Cover", .size = Vec2(8000), .color = cover}).node.Add<PointerTarget>();
  // Callers that pass an empty action, as Sheet does, connect their own handler to this catcher
  // afterwards.
  canvas.Add<BackKeyCatcher>().onBack.Connect(canvas, [onBack = std::move(onBack)] { Invoke(onBack); });
  return canvas;
}

Text& Label(Node& parent, std::string text, Vec2 at, Vec2 box, float size, Color color) {
  const TextLook look{.size = size, .color = color, .wrap = true, .heavy = false, .font = "Noto Sans"};
  return parent.AddChild("Label", at).SetSize(box).Add<Text>(std::move(text), look);
}

Button& Choice(Node& parent, const std::string& caption, Vec2 at, Color color) {
  Node& body = AddImage(parent, "ui/round", {.name = caption, .at = at, .size = {250, 76}, .color = color}).node;
  Label(body, caption, {0, 0}, {220, 60}, 28, kWhite);
  return body.Add<Button>();
}

Node& Sheet(const SheetOptions& options, std::function<void(bool)> onAnswer) {
  Node& canvas = Modal(options.name, kBlack.WithAlpha(.5f), {});
  // Makes one closure for each answer. The canvas goes first, so whatever the callback opens does
  // not share the screen with this sheet.
  const auto answer = [&canvas, onAnswer = std::move(onAnswer)](bool accepted) {
    return [&canvas, onAnswer, accepted] {
      canvas.Destroy();
      Invoke(onAnswer, accepted);
    };
  };
  canvas.Require<BackKeyCatcher>().onBack.Connect(canvas, answer(false));

  // Starts just out of sight: 380 high and centred 190 below the bottom edge, its top touches that
  // edge. At 200 it rests 10 above it.
  Node& sheet = AddImage(canvas, "ui/round", {.name = "Sheet", .at = {0, -190}, .size = {620, 380}}).node;
  sheet.SetAnchor(Anchor::kBottom).LocalMoveYTo(200, .2f).Unscaled();
  Label(sheet, options.title, {0, 130}, {560, 50}, 34);
  Label(sheet, options.message, {0, 20}, {560, 150}, 26, Color::Rgb(0x5f6673));
  Choice(sheet, options.decline, {-140, -122}, Color::Rgb(0x7b828f)).OnClick(canvas, answer(false));
  Choice(sheet, options.accept, {140, -122}).OnClick(canvas, answer(true));
  return canvas;
}

void Toast(std::string message) {
  Node& canvas = Overlay("Toast", kDepth + 2);
  Node& bubble = AddImage(canvas, "ui/round", {.at = {0, 190}, .size = {440, 72}, .color = kInk.WithAlpha(.9f)}).node;
  Label(bubble.SetAnchor(Anchor::kBottom), std::move(message), {0, 0}, {400, 60}, 26, kWhite);
  // Unscaled, so that a toast also goes away while game time stands still.
  canvas.FadeTo(0, .3f).Delay(2).Unscaled().OnComplete([&canvas] { canvas.Destroy(); });
}

}  // namespace plosk::device_ui
