/*
 * Translates between the short tokens of a level's text and the enums for pieces, blockers and
 * goals, driven by three constant tables. The piece and blocker tables serve both reading and
 * writing, so the two directions share one spelling, while goal tokens are only read here. A
 * number in a blocker token becomes an offset from the first member of a family, which ties the
 * table to the order of IBlockType. Numbers that are missing or out of range are rejected, whereas
 * an unknown name gives a None or Null value.
 */
#include <fmt/format.h>

#include "board/records/map_data.hpp"
#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

using namespace level_text;

// The first row whose member has that value, or null.
template <class Row, size_t Count, class Member, class Value>
const Row* FindRow(const Row (&rows)[Count], Member Row::* member, const Value& value) {
  // Rows are compared for exact equality in table order, so where two rows share a value the upper
  // one wins.
  const Row* found = std::ranges::find(rows, value, member);
  return found == std::end(rows) ? nullptr : found;
}

struct PieceKind {
  ChipType type;
  Powerup powerup;
  std::string_view letter;
  // True if the digit after the N is a colour, counted from 1. The other kinds are written with a
  // 0 there, whatever colour is passed in.
  bool coloured;
};

constexpr PieceKind kPieceKinds[] = {
    {ChipType::SimpleChip, Powerup::None, "", true},
    {ChipType::SimpleBomb, Powerup::SimpleBomb, "B", true},
    {ChipType::HBomb, Powerup::ColorHBomb, "H", true},
    {ChipType::VBomb, Powerup::ColorVBomb, "V", true},
    {ChipType::RainbowBomb, Powerup::RainbowBomb, "W", false},
    {ChipType::BringDown, Powerup::BringDownObject, "D", false},
    {ChipType::CandyChip, Powerup::CandyChip, "L", false},
    {ChipType::ChamelonChip, Powerup::Chameleon, "R", false},
    {ChipType::OreoCracker, Powerup::OreoCracker, "O", false},
};

// Kinds that share a token up to a number, which counts from `firstNumber`.
struct BlockFamily {
  // The `count` members from here on must follow one another in IBlockType, because reading and
  // writing both work with the offset from this one.
  IBlockType first;
  std::string_view pattern;
  int count = 1;
  int firstNumber = 1;
};

constexpr int kStrengths = 3;

constexpr BlockFamily kBlockFamilies[] = {
    {IBlockType::ChocolateJail, "O1"},
    {IBlockType::Crunky_HP1, "O2.{}", kStrengths},
    {IBlockType::CandyFactory_1, "O3.{}", MapData::MaxBlockColor},
    {IBlockType::Crow, "O4"},
    {IBlockType::RescueFriend, "O5"},
    {IBlockType::PastryBag, "O6"},
    {IBlockType::MagicalCrow, "O7"},
    {IBlockType::Digging_HP1, "O8.H{}", kStrengths},
    {IBlockType::Digging_HP1_Collect, "O8.H{}.C1", kStrengths},
    {IBlockType::Digging_HP1_Bomb1, "O8.H{}.B1", kStrengths},
    {IBlockType::Digging_HP1_Bomb2, "O8.H{}.B2", kStrengths},
    {IBlockType::Digging_HP1_Bomb3, "O8.H{}.B3", kStrengths},
    {IBlockType::Digging_HP1_Treasure_G1, "O8.G{}.T1", kStrengths},
    {IBlockType::Digging_HP1_Treasure_G2, "O8.S{}.T1", kStrengths},
    {IBlockType::Digging_HP1_Treasure_G3, "O8.B{}.T1", kStrengths},
    {IBlockType::GreenSlime, "O9"},
    {IBlockType::MilkCarton, "O10"},
    {IBlockType::SpriteDrink_1_HP1, "O11.1.H{}", kStrengths},
    {IBlockType::SpriteDrink_2_HP1, "O11.2.H{}", kStrengths},
    {IBlockType::SpriteDrink_3_HP1, "O11.3.H{}", kStrengths},
    {IBlockType::SpriteDrink_4_HP1, "O11.4.H{}", kStrengths},
    {IBlockType::SpriteDrink_5_HP1, "O11.5.H{}", kStrengths},
    {IBlockType::SpriteDrink_6_HP1, "O11.6.H{}", kStrengths},
    {IBlockType::Pocket, "O12"},
    {IBlockType::NumberChocolate, "O13.{}", MapData::MaxBlockColor + 1, 0},
};

// A number in one part of a blocker token, after `skip` letters.
int NumberIn(std::string_view token, size_t part, size_t skip, int min, int max) {
  // For "O8.H2.C1", part 1 is "H2", and skipping one letter leaves the 2. The line after the check
  // dereferences the number, so it relies on Reject not returning.
  const std::optional<int> number = ParseInt(After(Parts(token, '.', part + 1)[part], skip));
  if (!number) Reject("no number", token);
  return CheckRange(*number, min, max, token);
}

// Picks the family of a digging token by its strength 1 member, and the caller then steps on by
// the strength. Treasure is told apart by the letter before the strength, so "O8.S2.T1" gives
// Digging_HP1_Treasure_G2. Other contents are found by rebuilding the pattern: "O8.H2.B3" looks up
// "O8.H{}.B3" and gives Digging_HP1_Bomb3. Contents that match no row count as a plain digging
// block.
IBlockType WeakestDigBlock(std::string_view token) {
  const std::vector<std::string> parts = Split(token, '.');
  if (parts.size() != 3) return IBlockType::Digging_HP1;
  if (parts[2].size() < 2) Reject("too few characters", token);
  if (parts[2].starts_with("T1")) {
    if (parts[1].starts_with('G')) return IBlockType::Digging_HP1_Treasure_G1;
    return parts[1].starts_with('S') ? IBlockType::Digging_HP1_Treasure_G2 : IBlockType::Digging_HP1_Treasure_G3;
  }
  const BlockFamily* family = FindRow(kBlockFamilies, &BlockFamily::pattern, "O8.H{}." + parts[2]);
  return family ? family->first : IBlockType::Digging_HP1;
}

struct CollectKind {
  CollectBlockType type;
  // All spellings of one goal, separated by single spaces. Crunky lists "O2" and its numbered
  // forms, so that goal ignores the strength.
  std::string_view tokens;
};

constexpr CollectKind kCollectKinds[] = {
    {CollectBlockType::NormalRed, "N1"},
    {CollectBlockType::NormalOrange, "N2"},
    {CollectBlockType::NormalYellow, "N3"},
    {CollectBlockType::NormalGreen, "N4"},
    {CollectBlockType::NormalBlue, "N5"},
    {CollectBlockType::NormalPurple, "N6"},
    {CollectBlockType::RescueGingerMan, "RB"},
    {CollectBlockType::BringDown, "N0D"},
    {CollectBlockType::RockCandy, "B B1 B2"},
    {CollectBlockType::Crow, "O4"},
    {CollectBlockType::RescueFriend, "O5"},
    {CollectBlockType::Crunky, "O2 O2.1 O2.2 O2.3"},
    {CollectBlockType::ChocolateJail, "O1"},
    {CollectBlockType::Jelly, "J"},
    {CollectBlockType::Chameleon, "N0R"},
    {CollectBlockType::PastryBag, "O6"},
    {CollectBlockType::MagicalCrow, "O7"},
    {CollectBlockType::MakeSimpleBomb, "N0B"},
    {CollectBlockType::MakeHBomb, "N0H"},
    {CollectBlockType::MakeVBomb, "N0V"},
    {CollectBlockType::MakeCandyChip, "N0L"},
    {CollectBlockType::MakeRainbowChip, "N0W"},
    {CollectBlockType::DiggingCandy, "O8"},
    {CollectBlockType::DiggingTreasure_G3, "O8.3"},
    {CollectBlockType::DiggingTreasure_G2, "O8.2"},
    {CollectBlockType::DiggingTreasure_G1, "O8.1"},
    {CollectBlockType::OreoCracker, "N0O"},
    {CollectBlockType::CarbonatedDrink, "O11 O11.1 O11.2 O11.3 O11.4 O11.5 O11.6"},
    {CollectBlockType::PocketCandy, "N0P"},
    {CollectBlockType::NumberChocolate, "O13 O13.0 O13.1 O13.2 O13.3 O13.4 O13.5 O13.6"},
};

}  // namespace

CollectBlockType MapDataCollectBlock::GetCollectBlockTypeFromString(std::string_view token) {
  // Built once, on the first call. The transparent comparator lets a string_view be looked up
  // without making a string of it.
  static const auto kindsByToken = [] {
    std::map<std::string, CollectBlockType, std::less<>> kinds;
    for (const CollectKind& kind : kCollectKinds) {
      for (const std::string& name : Split(kind.tokens, ' ')) kinds[name] = kind.type;
    }
    return kinds;
  }();
  const auto found = kindsByToken.find(token);
  return found == kindsByToken.end() ? CollectBlockType::Null : found->second;
}

// Digging blocks and "O11" come first because their patterns have more parts than "name.{}" and
// the general lookup below would not find them. A name without a numbered family is then tried as
// a whole pattern, so "O4" gives Crow. An unknown name gives None.
IBlockType MapData::GetBlockTypeFromString(std::string_view token) {
  const std::string_view name = token.substr(0, token.find('.'));
  if (name == "O8") return BlockAfter(WeakestDigBlock(token), NumberIn(token, 1, 1, 1, kStrengths) - 1);
  if (name == "O11") {
    const int colour = NumberIn(token, 1, 0, 1, MaxBlockColor);
    const int strength = NumberIn(token, 2, 1, 1, kStrengths);
    // Treats the colours as one run with the strengths innermost: "O11.3.H2" is (3 - 1) * 3 + 2 -
    // 1 = 7 steps after SpriteDrink_1_HP1. This needs the drinks to stand in that order, without
    // gaps, in IBlockType.
    return BlockAfter(IBlockType::SpriteDrink_1_HP1, (colour - 1) * kStrengths + strength - 1);
  }
  if (const BlockFamily* family = FindRow(kBlockFamilies, &BlockFamily::pattern, std::string(name) + ".{}")) {
    // Most families count from 1, so "O2.3" is two steps after Crunky_HP1, but "O13.0" is the
    // first number chocolate itself.
    const int first = family->firstNumber;
    return BlockAfter(family->first, NumberIn(token, 1, 0, first, first + family->count - 1) - first);
  }
  const BlockFamily* single = FindRow(kBlockFamilies, &BlockFamily::pattern, name);
  return single ? single->first : IBlockType::None;
}

std::string MapData::GetBlockJsonFormat(IBlockType type) {
  // The reverse of GetBlockTypeFromString: the family whose range holds the type supplies the
  // pattern, and the offset becomes the number. A pattern without a placeholder ignores the number
  // passed to it. Types outside the families give an empty string.
  for (const BlockFamily& family : kBlockFamilies) {
    const int index = ToInt(type) - ToInt(family.first);
    if (index >= 0 && index < family.count)
      return fmt::format(fmt::runtime(family.pattern), family.firstNumber + index);
  }
  return "";
}

bool MapData::IsNumberChocolate(IBlockType type) {
  return IsBlockBetween(type, IBlockType::NumberChocolate, IBlockType::NumberChocolate_6);
}

bool MapData::IsBlockTypeIncludingChip(IBlockType type) {
  return type == IBlockType::ChocolateJail || type == IBlockType::GreenSlimeChild;
}

ChipType MapData::GetChipTypeFromString(std::string_view token) {
  if (token == "E") return ChipType::Empty;
  const int color = GetChipColorFromString(token);
  const bool coloured = color >= 1 && color <= MaxBlockColor;
  for (const PieceKind& kind : kPieceKinds) {
    // Tokens are matched by writing each kind with the parsed colour and comparing the result, so
    // "N3H" is tried until HBomb writes the same. The test of `coloured` keeps out a coloured kind
    // with colour 0, such as "N0H", which would otherwise match here but is a goal token only.
    if (kind.coloured == coloured && token == GetChipJsonFormat(kind.type, color)) return kind.type;
  }
  LogWarning("not yet supported block name : {}", token);
  return ChipType::None;
}

int MapData::GetChipColorFromString(std::string_view token) {
  // 0 means that the token has no colour, either because it is no N token or because its digit is
  // 0.
  return token.size() >= 2 && token[0] == 'N' ? DigitAt(token, 1) : 0;
}

std::string MapData::GetChipJsonFormat(ChipType type, int color) {
  if (type == ChipType::Empty) return "E";
  if (type == ChipType::None) return "0";
  const PieceKind* kind = FindRow(kPieceKinds, &PieceKind::type, type);
  // HBomb with colour 3 becomes "N3H", and RainbowBomb with any colour becomes "N0W". A type
  // without a row keeps its colour but loses its kind: colour 4 gives "N4".
  return kind ? fmt::format("N{}{}", kind->coloured ? color : 0, kind->letter) : fmt::format("N{}", color);
}

bool MapData::IsColouredChip(ChipType type) {
  const PieceKind* kind = FindRow(kPieceKinds, &PieceKind::type, type);
  return kind && kind->coloured;
}

ChipType MapData::GetChipTypeFromPower(Powerup powerup) {
  // Powerup::None finds the SimpleChip row and so gives SimpleChip; ChipType::None is the answer
  // only for a powerup without a row.
  const PieceKind* kind = FindRow(kPieceKinds, &PieceKind::powerup, powerup);
  return kind ? kind->type : ChipType::None;
}

Powerup MapData::ChipTypeToPowerup(ChipType type) {
  const PieceKind* kind = FindRow(kPieceKinds, &PieceKind::type, type);
  return kind ? kind->powerup : Powerup::None;
}

Powerup MapData::GetPowerupFromLetter(char letter) {
  // The view points at the parameter, which is enough because the lookup ends before the function
  // returns.
  const PieceKind* kind = FindRow(kPieceKinds, &PieceKind::letter, std::string_view(&letter, 1));
  return kind ? kind->powerup : Powerup::None;
}

}  // namespace plosk
