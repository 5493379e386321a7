/*
 * Maps tool keys such as N1H or O8.G2.T1 to pictures and draws them for the editor's menus. The
 * table is put together once, on the first lookup: a literal list of single keys, then three
 * helpers that add the numbered families. AddToolPicture looks a key up and stacks up to two
 * sprites and a text in a new child node. A key without an entry is logged and drawn as its own
 * text, so it still shows up in a menu.
 */
#include "editor/view/tool_pictures.hpp"

#include <map>

#include "pieces/piece_colors.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

// Empty parts are not drawn, and rotation and colour apply to both sprites but not to the text.
// The literals below depend on the field order: a lone string is the sprite and a second one the
// overlay, as with N0R, a chameleon on a green chip.
struct Picture {
  std::string sprite;
  std::string overlay;
  std::string text;
  float rotation = 0;
  Color color;
};
using Pictures = std::map<std::string, Picture>;

Picture Badge(std::string text, uint32_t color) {
  return {.sprite = "ui/circle", .text = std::move(text), .color = Color::Rgb(color)};
}

void AddPieces(Pictures& all) {
  // A colour's place in kPieceColors gives its number, from 1, so reordering that array changes
  // what N1, O3.1, O11.1 and O13.1 look like.
  for (int number = 1; const PieceColor& color : kPieceColors) {
    for (const auto& [letter, family] : {std::pair("", "chip"), {"H", "hbomb"}, {"V", "vbomb"}, {"B", "bomb"}}) {
      all[fmt::format("N{}{}", number, letter)] = {color.Sprite(std::string("pieces/") + family)};
    }
    all[fmt::format("O3.{}", number)] = {color.Sprite("blockers/factory") + "_1"};
    all[fmt::format("O13.{}", number)] = {color.Sprite("pieces/number_chocolate")};
    for (int bottles = 1; bottles <= 3; ++bottles) {
      all[fmt::format("O11.{}.H{}", number, bottles)] = {fmt::format("{}_{}", color.Sprite("blockers/drink"), bottles)};
    }
    all[fmt::format("O11.{}", number)] = {color.Sprite("blockers/drink") + "_3"};
    ++number;
  }
}

void AddLayered(Pictures& all) {
  const std::pair<const char*, std::string> kFinds[] = {
      {"O8.H{}", ""},          {"O8.H{}.C1", "candy"}, {"O8.H{}.B1", "bomb"},   {"O8.H{}.B2", "moves"},
      {"O8.H{}.B3", "column"}, {"O8.G{}.T1", "gold"},  {"O8.S{}.T1", "silver"}, {"O8.B{}.T1", "bronze"}};
  for (int level = 1; level <= 3; ++level) {
    for (const auto& [pattern, find] : kFinds) {
      // The level picks the base sprite and the find picks the overlay: O8.G2.T1 shows buried_gold
      // over dig_2, while O8.H2 has no overlay.
      all[fmt::format(fmt::runtime(pattern), level)] = {fmt::format("blockers/dig_{}", level),
                                                        find.empty() ? "" : "blockers/buried_" + find};
    }
    all[fmt::format("O2.{}", level)] = {fmt::format("blockers/crunky_{}", level)};
    all[fmt::format("CBTN.{}", level)] = {fmt::format("blockers/cloth_button_{}", level)};
    all[fmt::format("KNOT.{}", level)] = Badge(fmt::format("K{}", level), 0xc2255c);
  }
}

void AddPaths(Pictures& all) {
  for (int i = 1; i <= 16; ++i) all[fmt::format("RI{}", i)] = {fmt::format("board/rail_{}", i)};
  for (int i = 1; const char* shape : {"━", "┃", "┗", "┏", "┓", "┛"}) {
    all[fmt::format("TN{}", i)] = {fmt::format("board/tunnel_{}", i)};
    // The increment belongs in the last use of i, so that TN1 and RBN01 come from the same turn of
    // the loop.
    all[fmt::format("RBN{:02}", i++)] = {.text = shape};
  }
  // DR has angle 0, so the arrow sprite points right by itself, and positive angles turn it
  // anticlockwise. The keys with an added L get the same arrow in red.
  for (const auto& [key, angle] : {std::pair("DD", -90.f), {"DR", 0.f}, {"DL", 180.f}, {"DU", 90.f}}) {
    all[key] = {.sprite = "editor/arrow", .rotation = angle};
    all[key + std::string("L")] = {.sprite = "editor/arrow", .rotation = angle, .color = Color::Rgb(0xff4040)};
  }
  // One sprite serves the four sizes and their turned forms, as the sides are always 1 to 2: width
  // 2 gives RB24 unturned and RB42 rotated by 90.
  for (int width = 1; width <= 4; ++width) {
    all[fmt::format("RB{}{}", width, 2 * width)] = {.sprite = "board/figure_1x2",
                                                    .text = fmt::format("{}×{}", width, 2 * width)};
    all[fmt::format("RB{}{}", 2 * width, width)] = {
        .sprite = "board/figure_1x2", .text = fmt::format("{}×{}", 2 * width, width), .rotation = 90};
  }
}

const Pictures& AllPictures() {
  // A function-local static is initialised once, even if several threads call this, so later
  // lookups cost no rebuilding and the returned reference stays valid until the program exits.
  static const Pictures pictures = [] {
    Pictures all{
        {"Eraser", {"ui/icon_close"}},
        {"X", {"ui/icon_close"}},
        {"SLOT", {.sprite = "board/cell_0", .text = "Cell"}},
        {"E", {.text = "Empty"}},
        {"RA", {.text = "?"}},
        {"B", {"board/goal_rock_candy"}},
        {"B1", {"board/rock_candy_1"}},
        {"B2", {"board/rock_candy_2"}},
        {"J", {"board/jelly"}},
        {"MK", {"board/milk"}},
        {"RB", {"board/goal_figure"}},
        {"Moving", {.sprite = "editor/arrow", .text = "Move"}},
        {"Rotation", {.sprite = "ui/icon_retry", .text = "Turn"}},
        {"N0W", {"pieces/rainbow"}},
        {"N0L", {"pieces/candy"}},
        {"N0R", {"pieces/chip_green", "pieces/chameleon"}},
        {"N0D", {"pieces/bring_down_hat"}},
        {"N0O", {"pieces/cracker"}},
        {"N0P", {"blockers/pocket", "pieces/candy"}},
        {"N0H", {"pieces/any_hbomb"}},
        {"N0V", {"pieces/any_vbomb"}},
        {"N0B", {"pieces/any_bomb"}},
        {"O1", {"blockers/jail"}},
        {"O2", {"blockers/crunky_2"}},
        {"O4", {"blockers/crow_idle"}},
        {"O5", {"blockers/friend_waiting"}},
        {"O6", {"blockers/pastry_bag_idle"}},
        {"O7", {"blockers/magical_crow_idle"}},
        {"O8", {"blockers/buried_candy"}},
        {"O8.1", {"blockers/buried_gold"}},
        {"O8.2", {"blockers/buried_silver"}},
        {"O8.3", {"blockers/buried_bronze"}},
        {"O9", {"blockers/slime_idle"}},
        {"O10", {"blockers/milk_carton"}},
        {"O11", {"blockers/drink_red_3"}},
        {"O12", {"blockers/pocket"}},
        {"O13", {"blockers/number_chocolate_1"}},
        {"O13.0", {.sprite = "pieces/number_chocolate_red", .text = "?", .color = Color::Rgb(0x999999)}},
        {"WV", {"board/wall"}},
        {"WH", {.sprite = "board/wall", .rotation = 90}},
        {"YARN", {"blockers/yarn"}},
        {"G", Badge("G", 0x1971c2)},
        {"GS", Badge("GS", 0x9c36b5)},
        {"Safe", Badge("Safe", 0x2f9e44)},
        {"GateEnter", Badge("In", 0x0c8599)},
        {"GateExit", Badge("Out", 0xe8590c)},
        {"Tutorial", Badge("Tip", 0xd6336c)},
        {"BDS", {"board/bring_down_start"}},
        {"BDE", {"board/bring_down_end"}},
        {"Rail", {.sprite = "editor/box", .text = "Rail", .color = Color::Rgb(0x8a6d3b)}},
    };
    // The helpers assign by key, so a generated entry would replace a literal one with the same
    // key.
    AddPieces(all);
    AddLayered(all);
    AddPaths(all);
    return all;
  }();
  return pictures;
}

}  // namespace

Node& AddToolPicture(Node& parent, const std::string& key, float size, Vec2 at) {
  const auto found = AllPictures().find(key);
  if (found == AllPictures().end()) LogWarning("{} : key is not contain", key);
  const Picture picture = found == AllPictures().end() ? Picture{.text = key} : found->second;

  Node& group = parent.AddChild("Picture", at);
  // The order matters: the overlay is added second so that it lies over the sprite.
  for (const std::string& sprite : {picture.sprite, picture.overlay}) {
    if (sprite.empty()) continue;
    Image& image = AddImage(group, sprite, {.size = Vec2(size), .color = picture.color});
    image.keepAspect = true;
    // Turning each image rather than the group keeps the text upright: RB21 shows a turned figure
    // under a level 2×1.
    image.node.SetRotation(picture.rotation);
  }
  if (!picture.text.empty()) {
    theme::Label(group, {.text = picture.text, .box = Vec2(size), .look = theme::Outlined(size * .5f, theme::kNight)});
  }
  return group;
}

}  // namespace plosk
