#include "layout.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/strings.hpp"

namespace plosk::art {
namespace {

// A row of sprites, as tall as its first.
struct Shelf {
  size_t page;
  int top;
  int used = 0;
};

// Pictures from other folders that the lobby's first frame draws, each family with a group of its own or the lobby's:
// the first day's wheel over it, and the emblems of the events and offers on its buttons. Kept apart, they would
// bring the launch a page to read for each; the wheel's large pictures have pages of their own, so that the lobby
// without it holds no more than its own.
constexpr std::pair<std::string_view, std::string_view> kDrawnWithTheLobby[] = {{"rewards/wheel_", "wheel"},
                                                                                {"shop/emblem_", "lobby"}};

std::string GroupOf(const Picture& picture) {
  for (const auto& [start, group] : kDrawnWithTheLobby) {
    if (picture.name.starts_with(start)) return std::string(group);
  }
  std::string folder = picture.name.substr(0, picture.name.find('/'));
  if (folder == "backdrops") return ReplaceAll(picture.name, "/", "_");
  // An item's icon is nearly always drawn amid the interface's badges, counts and buttons; on pages of its own it would
  // keep them from being drawn together.
  if (folder == "items") return "ui";
  if (folder != "board" && folder != "pieces" && folder != "blockers" && folder != "fx") return folder;
  // The few large pictures are rarely shown, and would push the everyday ones onto a second page.
  constexpr int kLargestEverydayHeight = 260;
  return picture.PixelHeight() > kLargestEverydayHeight ? "board_large" : "board";
}

void LayOutGroup(const std::string& group, std::vector<const Picture*> pictures, std::vector<Page>& pages) {
  std::ranges::sort(pictures, {}, [](const Picture* each) { return std::pair(-each->PixelHeight(), each->name); });
  const size_t firstPage = pages.size();
  std::vector<Shelf> shelves;

  const auto openShelf = [&](int height) {
    size_t page = firstPage;
    while (page < pages.size() && pages[page].height + height > kPageSize) ++page;
    if (page == pages.size()) pages.push_back({.file = fmt::format("{}{}.png", group, page - firstPage)});
    shelves.push_back({page, pages[page].height});
    pages[page].height += height;
    return shelves.end() - 1;
  };

  for (const Picture* picture : pictures) {
    const int width = picture->PixelWidth() + 2 * kExtrusion;
    const int height = picture->PixelHeight() + 2 * kExtrusion;
    if (std::max(width, height) > kPageSize) {
      throw std::runtime_error(fmt::format("{} is larger than a page: lower its data-scale", picture->name));
    }
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& each) { return each.used + width <= kPageSize; });
    if (shelf == shelves.end()) shelf = openShelf(height);
    Page& page = pages[shelf->page];
    page.sprites.push_back({picture, shelf->used + kExtrusion, shelf->top + kExtrusion});
    shelf->used += width;
    page.width = std::max(page.width, shelf->used);
  }
}

// The page at half its size halves every place on it exactly only if its sides are even.
void MakeSidesEven(Page& page) {
  page.width += page.width % 2;
  page.height += page.height % 2;
}

}  // namespace

std::vector<Page> LayOut(std::span<const Picture> pictures) {
  std::map<std::string, std::vector<const Picture*>> groups;
  for (const Picture& picture : pictures) groups[GroupOf(picture)].push_back(&picture);
  std::vector<Page> pages;
  for (const auto& [group, members] : groups) LayOutGroup(group, members, pages);
  for (Page& page : pages) MakeSidesEven(page);
  return pages;
}

}  // namespace plosk::art
