/*
 * Draws placeholder ads on device_ui's canvases. Banners and rectangles are a plain plate on an
 * overlay, and whoever holds the node takes them down. A full-screen ad is a component on a modal:
 * it freezes the game, counts down, and on closing tells its callback whether the countdown had
 * ended.
 */
#include "platform/standins/test_ads.hpp"

#include "engine/input/input.hpp"
#include "platform/standins/device_ui.hpp"

namespace plosk::test_ads {
namespace {

constexpr Color kPale = Color::Rgb(0xe8edf5);
constexpr Color kMuted = Color::Rgb(0x9aa3b2);
constexpr Color kSlate = Color::Rgb(0x454c5a);

Node& Box(Node& parent, Vec2 at, Vec2 size, Color color) {
  return AddImage(parent, "ui/round", {.at = at, .size = size, .color = color}).node;
}

Node& Plate(Node& canvas, Vec2 at, Vec2 size) {
  Node& plate = AddImage(canvas, "ui/white", {.name = "Plate", .at = at, .size = size, .color = kPale}).node;
  // Only the plate takes taps, so the game around it stays playable.
  plate.Add<PointerTarget>();
  // Offsets run from the plate's centre. On a 640 wide banner the mark sits at -264 and is 72
  // wide, which leaves 20 free at the left edge.
  Node& mark = Box(plate, {56 - size.x / 2, 0}, {72, 56}, device_ui::kAccent);
  device_ui::Label(mark, "Ad", {0, 0}, {64, 44}, 26, kWhite);
  device_ui::Label(plate, "Test advertisement", {20, 0}, {size.x - 180, 50}, 26, kSlate);
  return plate;
}

class FullScreenAd : public Component {
 public:
  FullScreenAd(bool isRewarded, int seconds, std::function<void(bool)> onClosed)
      : isRewarded(isRewarded), secondsLeft(seconds), onClosed(std::move(onClosed)) {}

  void OnCreated() override {
    Node& card = Box(node, {0, 40}, {520, 460}, kSlate);
    device_ui::Label(card, isRewarded ? "Test rewarded ad" : "Test ad", {0, 150}, {460, 60}, 40, kWhite);
    counter = device_ui::Label(card, "", {0, 0}, {460, 170}, 110, kWhite);
    hint = device_ui::Label(card, "", {0, -150}, {460, 80}, 26, kPale);
    device_ui::Label(node, "No ad network is contacted.", {0, -240}, {560, 40}, 22, kMuted);

    Node& close =
        AddImage(node, "ui/round", {.name = "CloseAd", .at = {-64, -64}, .size = {80, 80}, .color = kSlate}).node;
    device_ui::Label(close.SetAnchor(Anchor::kTopRight), "×", {0, 2}, {80, 80}, 52, kWhite);
    close.Add<Button>().OnClick(*this, &FullScreenAd::Close);
    // FullScreen gives Modal an empty back action, so back is wired here to do the same as the
    // button.
    node.Require<BackKeyCatcher>().onBack.Connect(*this, &FullScreenAd::Close);
    Start(CountDown());
  }

 private:
  Routine CountDown() {
    if (isRewarded) hint->Set("Watch to the end for your reward.");
    // Counts down the member itself, because Close reads it. With 5 seconds, closing while "1"
    // shows is still too early; with 0 the ad is "Done" at once and counts as watched.
    for (; secondsLeft > 0; --secondsLeft) {
      counter->Set(std::to_string(secondsLeft));
      // Unscaled, since this ad has stopped game time itself and a scaled wait would not end.
      co_await UnscaledSeconds(1);
    }
    counter->Set("Done");
    hint->Set(isRewarded ? "Close the ad to collect your reward." : "Close the ad to play on.");
  }

  void Close() {
    // Game time is released and the ad taken down before the callback, so the game's reaction does
    // not run under the ad's freeze.
    freeze.reset();
    node.Destroy();
    Invoke(onClosed, secondsLeft <= 0);
  }

  const bool isRewarded;
  int secondsLeft;
  std::function<void(bool)> onClosed;
  Hold freeze = Time().freezes.Take();
  Ref<Text> counter;
  Ref<Text> hint;
};

}  // namespace

Node& Banner() {
  Node& canvas = device_ui::Overlay("BannerAd");
  // Half its height above the bottom edge, the banner stands flush with it, as GetBannerLayout
  // reports.
  Plate(canvas, {0, kBannerSize.y / 2}, kBannerSize).SetAnchor(Anchor::kBottom);
  return canvas;
}

Node& MediumRectangle(Vec2 at) {
  Node& canvas = device_ui::Overlay("RectangleAd");
  Plate(canvas, at, {480, 400});
  return canvas;
}

void FullScreen(bool isRewarded, int seconds, std::function<void(bool)> onClosed) {
  device_ui::Modal("FullScreenAd", device_ui::kInk, {}).Add<FullScreenAd>(isRewarded, seconds, std::move(onClosed));
}

}  // namespace plosk::test_ads
