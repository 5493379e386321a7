/*
 * Places a node's active children in a row, a column or a grid. Arrange runs Flow once to measure
 * and, after any resizing of the node, again to place. Remember then stores the outcome, and
 * OnLateUpdate arranges again only when it no longer matches.
 */
#include "engine/ui/layout.hpp"

namespace plosk {
namespace {

template <class Visit>
void ForActiveChildren(const Node& parent, Visit visit) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    if (parent.Child(i).IsActive()) visit(parent.Child(i));
  }
}

// Those that fit their own children first, so that their sizes are up to date.
void FitInnerLayouts(const Node& parent) {
  ForActiveChildren(parent, [](Node& child) {
    if (auto* inner = child.Get<Layout>(); inner && inner->IsEnabled() && inner->options.fitToChildren)
      inner->Arrange();
  });
}

}  // namespace

template <class Place>
Vec2 Layout::Flow(Place place) const {
  using enum LayoutOptions::Flow;
  Vec2 biggest(0), cursor(0), extent(0);
  ForActiveChildren(node, [&](Node& child) { biggest = glm::max(biggest, child.Size()); });
  int count = 0;
  ForActiveChildren(node, [&](Node& child) {
    const Vec2 cell(options.flow == Row ? child.Size().x : biggest.x,
                    options.flow == Column ? child.Size().y : biggest.y);
    place(child, Rect{cursor, cursor + cell});
    extent = glm::max(extent, cursor + cell);
    // Only a grid counts its children: with 3 columns a line ends after the 3rd and the 6th.
    // `columns` must not be 0.
    const bool endsLine = options.flow == Column || (options.flow == Grid && ++count % options.columns == 0);
    cursor = endsLine ? Vec2(0, cursor.y + cell.y + options.spacing.y) : cursor + Vec2(cell.x + options.spacing.x, 0);
  });
  return extent;
}

void Layout::OnLateUpdate() {
  // Comes before the comparison, as it may change the children's sizes.
  FitInnerLayouts(node);
  if (!IsAsArranged()) Arrange();
}

bool Layout::IsAsArranged() const {
  if (options != arrangedOptions || node.Size() != arrangedSize) return false;
  size_t index = 0;
  bool same = true;
  ForActiveChildren(node, [&](Node& child) {
    same = same && index < arranged.size() &&
           arranged[index] == Arranged{child.Size(), child.Pivot(), child.LocalPosition()};
    ++index;
  });
  // Also catches children that have gone from the end.
  return same && index == arranged.size();
}

void Layout::Remember() {
  arrangedOptions = options;
  arrangedSize = node.Size();
  arranged.clear();
  ForActiveChildren(node,
                    [&](Node& child) { arranged.push_back({child.Size(), child.Pivot(), child.LocalPosition()}); });
}

void Layout::Arrange() {
  FitInnerLayouts(node);
  const Vec2 extent = Flow([](Node&, Rect) {});
  if (options.fitToChildren) {
    const Vec2 needed = extent + 2.f * options.padding;
    const bool isRow = options.flow == LayoutOptions::Flow::Row;
    node.SetSize(isRow ? Vec2(needed.x, node.OwnSize().y) : Vec2(node.OwnSize().x, needed.y));
  }
  const Vec2 slack = node.Size() - 2.f * options.padding - extent;
  // With no padding, a node 100 wide and an extent of 60, centring starts at -30 and an x align of
  // 0 at -50.
  const Vec2 topLeft = slack * (options.align - .5f) + extent * Vec2(-.5f, .5f);
  Flow([&](Node& child, Rect cell) {
    // Cells count downwards and local positions upwards, so y is flipped; the pivot term moves the
    // child's centre onto the cell's.
    child.SetLocalPosition(topLeft + cell.Centre() * Vec2(1, -1) + (child.Pivot() - .5f) * child.Size());
  });
  Remember();
}

}  // namespace plosk
