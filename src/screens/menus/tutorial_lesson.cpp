/*
 * Plays one lesson from a fixed table as an endless loop: deal the pieces, pause, make the move,
 * show what it clears, fade out. dealt maps a cell to its picture, so Swap has to reorder it
 * before ShowOutcome looks up the cleared cells. A board with candy at the starting cell takes
 * RollCandy in place of Swap and ShowOutcome.
 */
#include "screens/menus/tutorial_lesson.hpp"

#include <map>

#include "shell/theme/theme.hpp"

namespace plosk {

// Cells are counted row by row from the top left.
struct Lesson {
  // One letter of kPictures for each cell.
  std::string_view board;
  // An x for each cell that is cleared after the swap.
  std::string_view cleared;
  // Cell numbers from 0 to 14. A candy rolls to the right, so its two cells must share a row, with
  // to the greater.
  int from, to;
  // The special piece that the match leaves behind.
  std::string_view prize = {};
};

namespace {

// Both counts are odd, so the halves in PlaceOf round down to the middle column and row: cell 7
// lands on (0, 0), and cell 0 on (-2, 1) times 68, which is (-136, 68).
constexpr int kColumns = 5, kRows = 3;
constexpr float kCell = 68;
constexpr float kSwapTime = .35f;

const std::map<char, std::string_view> kPictures{
    {'r', "pieces/chip_red"},   {'o', "pieces/chip_orange"}, {'y', "pieces/chip_yellow"}, {'g', "pieces/chip_green"},
    {'b', "pieces/chip_blue"},  {'p', "pieces/chip_purple"}, {'-', "pieces/hbomb_red"},   {'|', "pieces/vbomb_blue"},
    {'#', "blockers/crunky_1"}, {'c', "pieces/candy"}};

// clang-format off
constexpr std::array<Lesson, 7> kLessons{{
    {"gbryb" "yrgrp" "bypgy",  "....." ".xxx." ".....",  2, 7},
    {"gybrg" "bbgby" "rpyrp",  "....." "xxxx." ".....",  2, 7, "pieces/vbomb_blue"},
    {"bygpb" "pbgyr" "ygrgg",  "..x.." "..x.." "..xxx",  11, 12, "pieces/bomb_green"},
    {"gpbyb" "cybpg" "rgyrb",  "....." "....." ".....",  5, 9},
    {"bgyrp" "yybyy" "rpgbg",  "....." "xxxxx" ".....",  2, 7, "pieces/rainbow"},
    {"gypgb" "p-|yg" "ybgpy",  "..x.." "xxxxx" "..x..",  6, 7},
    {"gbogp" "pogob" "y###y",  "....." ".xxx." ".xxx.",  2, 7},
}};
// clang-format on

Vec2 PlaceOf(int cell) { return Vec2(cell % kColumns - kColumns / 2, kRows / 2 - cell / kColumns) * kCell; }

Node& BuildBoard(Node& node) {
  AddImage(node, "ui/round", {.size = Vec2(kColumns, kRows) * kCell + 22.f, .color = theme::kNight});
  for (int cell = 0; cell < kColumns * kRows; ++cell)
    AddImage(node, fmt::format("board/cell_{}", cell % 2), {.at = PlaceOf(cell)});
  return node.AddChild("Pieces");
}

}  // namespace

TutorialLesson::TutorialLesson(int index)
    : lesson(kLessons.at(index)), pieces(BuildBoard(node)), hand(AddImage(node, "board/hand").node) {}

Routine TutorialLesson::Play() {
  for (;;) {
    Deal();
    co_await Seconds(1.1f);
    if (lesson.board[lesson.from] == 'c') {
      co_await RollCandy();
    } else {
      co_await Swap();
      ShowOutcome();
    }
    co_await Seconds(1.7f);
    co_await pieces.FadeTo(0, .2f);
  }
}

void TutorialLesson::Deal() {
  pieces.DestroyChildren();
  dealt.clear();
  for (const char letter : lesson.board)
    dealt.emplace_back(AddImage(pieces, kPictures.at(letter), {.at = PlaceOf(static_cast<int>(dealt.size()))}).node);
  pieces.FadeTo(1, .2f);
  hand.SetLocalPosition(PlaceOf(lesson.from)).FadeTo(1, .3f);
}

Routine TutorialLesson::Swap() {
  // In the first lesson the red from cell 2 goes to 7, between the reds at 6 and 8. After this
  // exchange dealt[7] is that red piece, as the x marks expect.
  std::swap(dealt[lesson.from], dealt[lesson.to]);
  for (const int cell : {lesson.from, lesson.to}) dealt[cell]->LocalMoveTo(PlaceOf(cell), kSwapTime);
  co_await hand.LocalMoveTo(PlaceOf(lesson.to), kSwapTime);
  co_await hand.FadeTo(0, .25f);
}

Routine TutorialLesson::RollCandy() {
  constexpr float kTimePerCell = .2f;
  // Not awaited: the hand leads for one cell and fades while the candy rolls on.
  hand.LocalMoveTo(PlaceOf(lesson.from + 1), kSwapTime).OnComplete([this] { hand.FadeTo(0, .25f); });
  Node& candy = *dealt[lesson.from];
  candy.BringToFront();
  // From 5 to 9 this takes four steps of .2 seconds, each turning the candy by 120 degrees and
  // clearing the cell it has reached.
  for (int cell = lesson.from + 1; cell <= lesson.to; ++cell) {
    candy.RotateTo(candy.Rotation() - 120, kTimePerCell).Ease(Ease::Linear);
    co_await candy.LocalMoveTo(PlaceOf(cell), kTimePerCell).Ease(Ease::Linear);
    Clear(cell);
  }
  candy.ScaleTo(0, .25f);
}

void TutorialLesson::Clear(int cell) {
  dealt[cell]->ScaleTo(0, .25f).Ease(Ease::InBack);
  theme::SparkBurst(pieces, PlaceOf(cell), theme::kGold, 50);
}

void TutorialLesson::ShowOutcome() {
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    if (lesson.cleared[cell] == 'x') Clear(cell);
  }
  if (lesson.prize.empty()) return;
  Node& prize = theme::Rays(pieces, PlaceOf(lesson.to), 190);
  AddImage(prize, lesson.prize);
  // The delay lets the cleared piece, which shrinks for .25 seconds, nearly vanish before the
  // prize grows in its place.
  prize.SetScale(0).ScaleTo(1.15f, .4f).Delay(.2f).Ease(Ease::OutBack);
}

}  // namespace plosk
