#pragma once

#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"

namespace plosk {

// The rows of a long column in a scroll view, of which only those near the view are in the tree: a row joins it within
// a quarter of a view's length of the view and leaves it beyond half a view's length, so that a list scrolled a little
// to and fro leaves its rows where they are. The others wait under a hidden node, and a spacer of their height stands
// in for each run of them, so that the column looks and scrolls as if all were there, while its layout and the walk
// that draws it see only a few rows at rest, however long the list. The column's content needs a Layout, and its rows
// are made under the content.
//
// As the view moves, the rows near it are found from their places rather than by asking each, and only those that come
// or go are touched. The rows raise a flag as their size or activity are set or they are destroyed, wherever they wait,
// and the list measures them all again in the next frame; a row that stretches with its parent is measured at each
// move.
class LongList : public Component {
 public:
  explicit LongList(ScrollView& view);

  // Appends a row. One that stays is never taken out of the tree, as for a row that switches itself on and off.
  void Add(Node& row, bool stays = false);
  // Puts a row at `index` among the rows, clamped.
  void Move(Node& row, int index);
  int Count() const { return static_cast<int>(rows.size()); }

  // Whether a row in the tree may leave it now; one that is changing its size should stay. All may unless told
  // otherwise.
  std::function<bool(const Node&)> mayLeave;
  // Hears a row as it comes within a view's length of the view.
  std::function<void(Node&)> onNear;

  // Sorts out at once which rows are in the tree. Until it is first called, all are, so that the places of the rows
  // can be read from their nodes while the list is being set up; after that it follows each change of the view.
  void Refresh();
  void OnLateUpdate() override;

 private:
  struct Row {
    Ref<Node> node;
    bool stays;
    // Under the content, rather than waiting.
    bool kept = true;
    bool near = false;
    // As last measured: whether it shows, its size, and where it stands from the top of the content.
    bool shown = false;
    Vec2 size{0};
    float top = 0;
  };
  // The rows' places, counted from the top of the content, for those that show.
  struct Places {
    // Of the rows before each, the number that show and the sum of their heights.
    std::vector<int> shownBefore;
    std::vector<double> heightBefore;
    float widest = 0;
  };
  // Reads each row's size and whether it shows, and lets go of those destroyed, once a row has raised the flag, and
  // otherwise those that stretch; says whether any has changed since the last time.
  bool Measure();
  bool MeasureRow(Row& row);
  void Place();
  // The rows from `first` to before `last` that show and reach within `reach` of the view, found from those last found
  // for that reach, which it updates.
  std::pair<size_t, size_t> Within(float reach, std::pair<size_t, size_t>& last) const;
  void Approach(std::pair<size_t, size_t> reached);
  // Finds the rows that join the tree, and those in it that need not leave it yet.
  void ToKeep(std::pair<size_t, size_t> joining, std::pair<size_t, size_t> staying);
  // Makes the rows in the tree those that ToKeep found.
  void Rebuild();
  // The free spacer after those in use, made as needed.
  Node& Spacer(size_t index);

  ScrollView& view;
  Layout& layout;
  Node& waiting;
  std::vector<Row> rows;
  // Raised by the rows' nodes, and by whatever adds or moves rows.
  std::shared_ptr<bool> reshaped = std::make_shared<bool>(true);
  std::vector<size_t> stretching;
  std::vector<Ref<Node>> spacers;
  Places places;
  // The rows in the tree, in order, and those last heard as near.
  std::vector<size_t> kept;
  std::pair<size_t, size_t> nearRows{0, 0};
  // The rows last found within a view's length of the view, half of it and a quarter.
  std::array<std::pair<size_t, size_t>, 3> lastWithin{};
  // What a move works out, kept from one to the next so that a moving frame allocates nothing: the rows to keep, in
  // order, and the nodes of the column.
  std::vector<size_t> keeping;
  std::vector<Node*> order;
  // Set by whatever moves rows about, so that the next sorting out measures and places them all anew.
  bool rowsChanged = true;
  bool refreshing = false;
  // The view's offset, the content's length and the view's length when the rows were last sorted out.
  std::tuple<float, float, float> refreshedView{-1, -1, -1};
};

}  // namespace plosk
