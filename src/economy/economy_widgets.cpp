/*
 * Builds small interface pieces under a parent node that the caller gives, and turns percentages,
 * pack names and durations into text for the player. The builders return a reference to what they
 * made, so that the caller can adjust it further. ItemRow works out the spacing and leaves each
 * picture to Item, and IconCountdown is Countdown with a fixed place and size. Most measures are
 * fractions of the size passed in, so a piece keeps its proportions.
 */
#include "economy/economy_widgets.hpp"

#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk::widgets {

Node& Item(Node& parent, RewardItemData item, Vec2 at, float size) {
  Node& icon = parent.AddChild("Goods", at).SetSize(Vec2(size));
  icon.Add<Image>().SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(item.item_index));
  // The count's type is 32 percent of the picture's size but never below 20: a picture of 50 would
  // give 16, and so gets 20.
  theme::Label(icon, {.text = fmt::format("x{}", item.value),
                      .at = Vec2(.12f, -.44f) * size,
                      .look = theme::Outlined(std::max(20.f, size * .32f))});
  return icon;
}

void ItemRow(Node& parent, std::span<const RewardItemData> items, Vec2 at, float width, float size) {
  // Without this, size() - 1 below would wrap round to a huge number.
  if (items.empty()) return;
  // Five items of size 100 in a width of 400 get a pitch of 80 and shrink to 80 each, while two
  // keep their size at a pitch of 125. Moving back by half the pitches between them centres the
  // row on `at`: the five stand from -160 to 160.
  const float pitch = std::min(width / items.size(), size * 1.25f);
  at.x -= pitch * (items.size() - 1) / 2;
  for (const RewardItemData& item : items) {
    Item(parent, item, at, std::min(size, pitch));
    at.x += pitch;
  }
}

Node& CoinHeap(Node& parent, int richness, Vec2 at, float size) {
  return AddImage(parent, fmt::format("items/coins_{}", richness), {.name = "Coins", .at = at, .size = {size, 0}}).node;
}

Button& RowButton(Node& row, std::string name, std::string text, float y) {
  return theme::Button(row, {.name = std::move(name), .text = std::move(text), .at = {172, y}, .size = {168, 68}});
}

Text& Rosette(Node& parent, Vec2 at, float size, std::string text) {
  // The word stays within the dashed ring, which is this much of the rosette; a longer word grows the rosette.
  constexpr Vec2 kRoom{.7f, .66f};
  Node& rosette = AddImage(parent, "shop/rosette", {.name = "Rosette", .at = at, .size = Vec2(size)}).node;
  TextLook look = theme::Outlined(size * .26f);
  look.wrap = true;
  Text& label = theme::Label(rosette.SetRotation(-12), {.text = std::move(text), .box = kRoom * size, .look = look});
  // Measures the word against the first box and grows the rosette by the worse of the two ratios,
  // never below 1. At size 100 the box is 70 wide; a word that wants 84 gives 1.2, so the rosette
  // becomes 120 and its box 84. The type was fixed from the first size and does not grow along.
  const Vec2 wanted = label.PreferredSize() / label.node.Size();
  size *= std::max({wanted.x, wanted.y, 1.f});
  rosette.SetSize(Vec2(size));
  label.node.SetSize(kRoom * size);
  return label;
}

Text& Countdown(Node& parent, Vec2 at, Vec2 size) {
  // "hh:mm:ss" is so many times its type's size wide, as the digits are all of one width.
  constexpr float kTimeWidth = 4.74f;
  Node& pill = AddImage(parent, "ui/pill", {.name = "Countdown", .at = at, .size = size, .color = theme::kPlum}).node;
  AddImage(pill, "ui/icon_clock", {.at = {(size.y - size.x) / 2, 0}, .size = Vec2(size.y * .72f)});
  // In units of the pill's height, the clock ends 0.86 from the left end, and the text's box runs
  // from 0.9 to 0.3 short of the right end. A change to one of these fractions has to keep the two
  // apart.
  const Vec2 room = size - Vec2(size.y * 1.2f, 4);
  // A short pill, such as a lobby icon's, takes smaller type than its height would.
  const float type = std::min(size.y * .58f, room.x / kTimeWidth);
  // A pill of 88 by 24 leaves 59.2 for the time, which allows type of about 12.5, less than the
  // 13.9 its height would give.
  return theme::Label(pill, {.at = {size.y * .3f, 0}, .box = room, .look = theme::Plain(type, kWhite)});
}

Text& IconCountdown(Node& icon) { return Countdown(icon, {0, -48}, {88, 24}); }

// Starts at one extreme so that the swing is even about upright; any rotation the node had before
// is replaced.
void Sway(Node& node, float degrees, float seconds) {
  node.SetRotation(-degrees).RotateTo(degrees, seconds).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

std::string PercentOff(int percent) { return Localized("PERCENT_OFF", percent); }

// The names must match the store's exactly. A pack that is not listed shows the name it came with,
// untranslated.
std::string ShownName(std::string_view packName) {
  constexpr std::pair<std::string_view, std::string_view> kKeys[] = {{"Sale Bundle", "PACK_SALE_BUNDLE"},
                                                                     {"Special Bundle", "PACK_SPECIAL_BUNDLE"},
                                                                     {"Booster Bundle", "PACK_BOOSTER_BUNDLE"},
                                                                     {"VIP Bundle", "PACK_VIP_BUNDLE"},
                                                                     {"VVIP Bundle", "PACK_VVIP_BUNDLE"},
                                                                     {"Ads Free", "PACK_ADS_FREE"},
                                                                     {"80% sale", "PACK_80_SALE"},
                                                                     {"70% sale", "PACK_70_SALE"},
                                                                     {"Leprechaun Pack", "PACK_LEPRECHAUN"},
                                                                     {"Clover Pack", "PACK_CLOVER"}};
  const auto* key = std::ranges::find(kKeys, packName, &std::pair<std::string_view, std::string_view>::first);
  return key == std::end(kKeys) ? std::string(packName) : Localized(key->second);
}

// Fractions are dropped and negative times count as zero: 90061.9 seconds give "25:01:01".
std::string HoursMinutesSeconds(double seconds) {
  const auto whole = static_cast<long long>(std::max(seconds, 0.));
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

}  // namespace plosk::widgets
