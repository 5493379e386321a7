#pragma once

#include "engine/ui.hpp"

// The plain, phone-like look of the stand-ins, so that nobody takes them for part of the game.
namespace plosk::device_ui {

inline constexpr int kDepth = 100;
inline constexpr Color kInk = Color::Rgb(0x20242c);
inline constexpr Color kAccent = Color::Rgb(0x1a73e8);

// A canvas over the whole window, above the game's popups and fades, which takes input even while the game's is locked.
Node& Overlay(std::string name, int depth = kDepth);
// An overlay that covers the game and swallows its taps and its back key. Destroy it to close it.
Node& Modal(std::string name, Color cover, Action onBack);

Text& Label(Node& parent, std::string text, Vec2 at, Vec2 box, float size = 28, Color color = kInk);
// Its node is named like its caption.
Button& Choice(Node& parent, const std::string& caption, Vec2 at, Color color = kAccent);

struct SheetOptions {
  std::string name;
  std::string title;
  std::string message;
  std::string accept;
  std::string decline = "Cancel";
};
// A question that slides up from the bottom. It closes itself and then answers, once; back declines.
Node& Sheet(const SheetOptions& options, std::function<void(bool accepted)> onAnswer);

void Toast(std::string message);

}  // namespace plosk::device_ui
