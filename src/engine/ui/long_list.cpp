#include "engine/ui/long_list.hpp"

#include <algorithm>
#include <utility>

namespace plosk {

LongList::LongList(ScrollView& view)
    : view(view), layout(view.content.Require<Layout>()), waiting(node.AddChild("Waiting").SetActive(false)) {}

void LongList::Add(Node& row, bool stays) {
  rows.push_back({.node = row, .stays = stays});
  row.WatchShape(reshaped);
  rowsChanged = *reshaped = true;
  if (refreshing) Refresh();
}

void LongList::Move(Node& row, int index) {
  // The index counts the rows that are left, as the content's children do.
  if (std::erase_if(rows, [](const Row& each) { return !each.node; }) > 0) rowsChanged = true;
  const auto found = std::ranges::find_if(rows, [&row](const Row& each) { return each.node.Get() == &row; });
  if (found == rows.end()) return;
  Row moved = *found;
  rows.erase(found);
  rows.insert(rows.begin() + std::clamp(index, 0, Count()), std::move(moved));
  rowsChanged = *reshaped = true;
  // Until the first sorting out, the content's children are the rows in their order.
  if (refreshing) {
    Refresh();
  } else {
    row.SetSiblingIndex(index);
  }
}

Node& LongList::Spacer(size_t index) {
  if (index == spacers.size()) spacers.emplace_back(view.content.AddChild("Spacer"));
  return *spacers[index];
}

bool LongList::MeasureRow(Row& row) {
  const Node& each = *row.node;
  const bool shown = each.IsActive();
  const Vec2 size = shown ? each.Size() : Vec2(0);
  if (shown == row.shown && size == row.size) return false;
  row.shown = shown;
  row.size = size;
  return true;
}

bool LongList::Measure() {
  bool changed = false;
  if (!std::exchange(*reshaped, false)) {
    for (const size_t i : stretching) changed = MeasureRow(rows[i]) || changed;
    return changed;
  }
  if (std::erase_if(rows, [](const Row& row) { return !row.node; }) > 0) rowsChanged = true;
  stretching.clear();
  for (size_t i = 0; i < rows.size(); ++i) {
    changed = MeasureRow(rows[i]) || changed;
    if (rows[i].node->Stretches()) stretching.push_back(i);
  }
  return changed;
}

// The rows' places are those the layout gives them, counted from the top of the content.
void LongList::Place() {
  const float spacing = layout.options.spacing.y;
  places.shownBefore.resize(rows.size() + 1);
  places.heightBefore.resize(rows.size() + 1);
  places.widest = 0;
  float top = layout.options.padding.y;
  for (size_t i = 0; i < rows.size(); ++i) {
    Row& row = rows[i];
    row.top = top;
    places.shownBefore[i + 1] = places.shownBefore[i] + int(row.shown);
    places.heightBefore[i + 1] = places.heightBefore[i] + double(row.size.y);
    if (row.shown) {
      top = top + row.size.y + spacing;
      places.widest = std::max(places.widest, row.size.x);
    }
  }
}

// A row that does not show has no height, so both the tops and the bottoms of the rows only grow down the list. The
// view moves little from one frame to the next, so each end is looked for from where it was last found, which costs the
// same however long the list.
std::pair<size_t, size_t> LongList::Within(float reach, std::pair<size_t, size_t>& last) const {
  const float offset = view.Offset(), length = view.node.Size().y;
  const auto endsAbove = [&](const Row& row) { return !(row.top + row.size.y > offset - reach); };
  const auto beginsAbove = [&](const Row& row) { return row.top < offset + length + reach; };
  // The first row from `from` on for which `before` no longer holds, as it holds for a run from the first row.
  const auto firstAfter = [this](size_t from, size_t at, const auto& before) {
    at = std::clamp(at, from, rows.size());
    while (at < rows.size() && before(rows[at])) ++at;
    while (at > from && !before(rows[at - 1])) --at;
    return at;
  };
  last.first = firstAfter(0, last.first, endsAbove);
  last.second = firstAfter(last.first, last.second, beginsAbove);
  return last;
}

void LongList::Approach(std::pair<size_t, size_t> reached) {
  const auto [first, last] = reached;
  for (size_t i = nearRows.first; i < std::min(nearRows.second, rows.size()); ++i) {
    if (i < first || i >= last) rows[i].near = false;
  }
  nearRows = reached;
  for (size_t i = first; i < last; ++i) {
    Row& row = rows[i];
    if (!row.shown || std::exchange(row.near, true)) {
      row.near = row.shown;
      continue;
    }
    if (onNear) onNear(*row.node);
  }
}

void LongList::ToKeep(std::pair<size_t, size_t> joining, std::pair<size_t, size_t> staying) {
  keeping.clear();
  // Of those in the tree, only the ones out of reach are asked whether they may leave it.
  const auto mayStay = [&](size_t i) {
    const Row& row = rows[i];
    return (i >= staying.first && i < staying.second && row.shown) || row.stays || (mayLeave && !mayLeave(*row.node));
  };
  // Both are in order, and are merged as they are read.
  auto next = kept.begin();
  const auto keepBefore = [&](size_t end) {
    for (; next != kept.end() && *next < end; ++next) {
      if (mayStay(*next)) keeping.push_back(*next);
    }
  };
  for (size_t i = joining.first; i < joining.second; ++i) {
    keepBefore(i);
    if (!rows[i].shown) continue;
    keeping.push_back(i);
    if (next != kept.end() && *next == i) ++next;
  }
  keepBefore(rows.size());
}

void LongList::Rebuild() {
  for (const size_t i : kept) rows[i].kept = false;
  for (const size_t i : keeping) rows[i].kept = true;
  for (const size_t i : kept) {
    if (!rows[i].kept) rows[i].node->SetParent(waiting, Keep::Local);
  }
  kept.swap(keeping);

  const float spacing = layout.options.spacing.y;
  order.clear();
  size_t spacersUsed = 0;
  const auto addRun = [&](size_t from, size_t to) {
    const int count = places.shownBefore[to] - places.shownBefore[from];
    if (count == 0) return;
    const auto height = float(places.heightBefore[to] - places.heightBefore[from]);
    order.push_back(&Spacer(spacersUsed++).SetSize({places.widest, height + spacing * float(count - 1)}));
  };
  size_t next = 0;
  for (const size_t i : kept) {
    addRun(next, i);
    order.push_back(rows[i].node.Get());
    next = i + 1;
  }
  addRun(next, rows.size());

  for (size_t i = spacersUsed; i < spacers.size(); ++i) spacers[i]->SetParent(waiting, Keep::Local);
  for (Node* each : order) each->SetParent(view.content, Keep::Local);
  for (size_t i = 0; i < order.size(); ++i) {
    if (&view.content.Child(static_cast<int>(i)) != order[i]) order[i]->SetSiblingIndex(static_cast<int>(i));
  }
  layout.Arrange();
}

void LongList::Refresh() {
  // At first all the rows are in the tree, though only those near the view are to stay there.
  const bool first = !std::exchange(refreshing, true);
  const bool measured = Measure();
  const bool rowsMoved = std::exchange(rowsChanged, false);
  const bool changed = measured || rowsMoved;
  if (changed) Place();
  if (rowsMoved) {
    kept.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].kept) kept.push_back(i);
      rows[i].near = false;
    }
    nearRows = {0, 0};
  }
  const float length = view.node.Size().y;
  refreshedView = {view.Offset(), view.content.Size().y, length};

  Approach(Within(length, lastWithin[0]));
  const auto staying = Within(length / 2, lastWithin[1]);
  ToKeep(first ? staying : Within(length / 4, lastWithin[2]), staying);
  if (changed || keeping != kept) Rebuild();
}

void LongList::OnLateUpdate() {
  if (!refreshing) return;
  if (*reshaped || std::tuple{view.Offset(), view.content.Size().y, view.node.Size().y} != refreshedView) Refresh();
}

}  // namespace plosk
