#pragma once

#include <span>

#include "economy/store/reward_item_data.hpp"
#include "shell/theme/theme.hpp"

// The parts that shops, offers and events are put together from.
namespace plosk::widgets {

inline constexpr Vec2 kRowSize{540, 104};

// An item's picture, with its count below.
Node& Item(Node& parent, RewardItemData item, Vec2 at, float size);
// Items side by side, at most `size` each.
void ItemRow(Node& parent, std::span<const RewardItemData> items, Vec2 at, float width, float size);
// From 1, a few coins, to 6, a chest.
Node& CoinHeap(Node& parent, int richness, Vec2 at, float size);
// The button at the right end of a shop's row.
Button& RowButton(Node& row, std::string name, std::string text, float y = 3);
// A tilted rosette for a discount, at least `size` across: a longer word than most grows it, at the same type.
Text& Rosette(Node& parent, Vec2 at, float size, std::string text);
// A dark pill with a clock, which is the text's parent.
Text& Countdown(Node& parent, Vec2 at, Vec2 size = {220, 46});
// The countdown under a lobby icon. The icons stand in the lobby's columns beside the episode list, 104 units wide,
// and the pill keeps 8 of them clear on either side, as the icons' pictures do, off the screen's edge and the list.
Text& IconCountdown(Node& icon);
// Rocks a node gently for ever.
void Sway(Node& node, float degrees = 5, float seconds = 1.1f);

std::string PercentOff(int percent);
// A pack's name in the player's language; the store's own names stay in English wherever they are recorded.
std::string ShownName(std::string_view packName);
// "hh:mm:ss", in which the hours may pass 24.
std::string HoursMinutesSeconds(double seconds);

}  // namespace plosk::widgets
