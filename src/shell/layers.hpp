#pragma once

namespace plosk {

// Camera depths, back to front.
namespace Depth {
inline constexpr int kBackdrop = -10;
// The main camera: the board.
inline constexpr int kWorld = 0;
// A scene's own UI: the lobby, the in-game panel.
inline constexpr int kSceneUi = 1;
inline constexpr int kCoinBar = 2;
// What flies from the board to the panel.
inline constexpr int kGameEffects = 5;
inline constexpr int kPopups = 10;
inline constexpr int kCoinBarOverPopups = 13;
inline constexpr int kOverlayEffects = 15;
inline constexpr int kAgeGate = 18;
inline constexpr int kWait = 20;
inline constexpr int kFade = 30;
}  // namespace Depth

// Sorting layers of the board, back to front. Use as `node.SetSorting({Layer::kChips, order})`.
namespace Layer {
inline constexpr int kBoardFrame = -30;
inline constexpr int kCells = -20;
// Jelly, milk, rock candy, rails: whatever lies under a piece.
inline constexpr int kFloors = -10;
inline constexpr int kChips = 10;
inline constexpr int kBlockers = 20;
// Walls, gates, marks and frames.
inline constexpr int kFixtures = 30;
inline constexpr int kGameEffect = 40;
// Score numbers, praise and the tutorial hand.
inline constexpr int kCallouts = 50;
}  // namespace Layer

}  // namespace plosk
