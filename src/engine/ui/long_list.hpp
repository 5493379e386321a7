#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_view.hpp"

namespace plosk {

// The rows of a long column in a scroll view, of which only those within half a view's length of the view stay in
// the tree. The others wait under a hidden node, and a spacer of their height stands in for each run of them, so that
// the column looks and scrolls as if all were there, while its layout and the walk that draws it see only a few rows at
// rest, however long the list. The column's content needs a Layout, and its rows are made under the content.
class LongList : public Component {
 public:
  explicit LongList(ScrollView& view);

  // Appends a row. One that stays is never taken out of the tree, as for a row that switches itself on and off.
  void Add(Node& row, bool stays = false);
  // Puts a row at `index` among the rows, clamped.
  void Move(Node& row, int index);
  int Count() const { return static_cast<int>(rows.size()); }

  // Whether a row may leave the tree now; one that is changing its size should stay. All may unless told otherwise.
  std::function<bool(const Node&)> mayLeave;
  // Hears each row within a view's length of the view, every time the rows are sorted out.
  std::function<void(Node&)> onNear;

  // Sorts out at once which rows are in the tree. Until it is first called, all are, so that the places of the rows
  // can be read from their nodes while the list is being set up; after that it follows each change of the view.
  void Refresh();
  void OnLateUpdate() override;

 private:
  struct Row {
    Ref<Node> node;
    bool stays;
  };
  // The free spacer after those in use, made as needed.
  Node& Spacer(size_t index);

  ScrollView& view;
  Layout& layout;
  Node& waiting;
  std::vector<Row> rows;
  std::vector<Ref<Node>> spacers;
  bool refreshing = false;
  // The view's offset, the content's length and the view's length when the rows were last sorted out.
  std::tuple<float, float, float> refreshedView{-1, -1, -1};
};

}  // namespace plosk
