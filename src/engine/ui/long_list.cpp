#include "engine/ui/long_list.hpp"

#include <algorithm>
#include <utility>

namespace plosk {

LongList::LongList(ScrollView& view)
    : view(view), layout(view.content.Require<Layout>()), waiting(node.AddChild("Waiting").SetActive(false)) {}

void LongList::Add(Node& row, bool stays) {
  rows.push_back({row, stays});
  if (refreshing) Refresh();
}

void LongList::Move(Node& row, int index) {
  const auto found = std::ranges::find_if(rows, [&row](const Row& each) { return each.node.Get() == &row; });
  if (found == rows.end()) return;
  Row moved = *found;
  rows.erase(found);
  rows.insert(rows.begin() + std::clamp(index, 0, Count()), std::move(moved));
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

// The rows' places are those the layout gives them, counted from the top of the content.
void LongList::Refresh() {
  refreshing = true;
  std::erase_if(rows, [](const Row& row) { return !row.node; });
  const float offset = view.Offset(), length = view.node.Size().y, spacing = layout.options.spacing.y;
  refreshedView = {offset, view.content.Size().y, length};

  std::vector<Node*> kept;
  size_t spacersUsed = 0;
  Vec2 run{0};
  int runCount = 0;
  const auto endRun = [&] {
    if (runCount == 0) return;
    kept.push_back(&Spacer(spacersUsed++).SetSize({run.x, run.y + spacing * float(runCount - 1)}));
    run = Vec2(0);
    runCount = 0;
  };
  float top = layout.options.padding.y;
  for (const Row& row : rows) {
    Node& each = *row.node;
    const bool shown = each.IsActive();
    const Vec2 size = each.Size();
    const auto within = [&](float reach) {
      return shown && top < offset + length + reach && top + size.y > offset - reach;
    };
    if (onNear && within(length)) onNear(each);
    if (row.stays || within(length / 2) || (mayLeave && !mayLeave(each))) {
      endRun();
      kept.push_back(&each);
    } else if (shown) {
      run = {std::max(run.x, size.x), run.y + size.y};
      ++runCount;
    }
    if (shown) top = top + size.y + spacing;
  }
  endRun();

  for (const Row& row : rows) {
    if (std::ranges::find(kept, row.node.Get()) == kept.end()) row.node->SetParent(waiting, Keep::Local);
  }
  for (size_t i = spacersUsed; i < spacers.size(); ++i) spacers[i]->SetParent(waiting, Keep::Local);
  for (Node* each : kept) each->SetParent(view.content, Keep::Local);
  for (size_t i = 0; i < kept.size(); ++i) {
    if (&view.content.Child(static_cast<int>(i)) != kept[i]) kept[i]->SetSiblingIndex(static_cast<int>(i));
  }
  layout.Arrange();
}

void LongList::OnLateUpdate() {
  if (!refreshing) return;
  if (std::tuple{view.Offset(), view.content.Size().y, view.node.Size().y} != refreshedView) Refresh();
}

}  // namespace plosk
