/*
 * Counts how often a level uses a kind by cutting the level's texts into tokens and comparing the
 * part of each before its first dot. One constant table ties a search's name to its type, page
 * words and separators, and the lookups by name and by type both read it.
 */
#include "backend/level_search.hpp"

#include <algorithm>
#include <array>

namespace plosk::backend {
namespace {

struct SearchTypeEntry {
  std::string_view name;
  SearchType type;
  SearchTypeWords words;
  // What separates the tokens of the texts searched: "R:O1,N1H:G", "48=N1:0:N2B,GS|47=N1-10" or "O2.1:5,N1:10".
  std::string_view separators;
};

constexpr std::array kSearchTypes{
    SearchTypeEntry{"obs", SearchType::Obstacle, {"the boards", "cells"}, ",:"},
    SearchTypeEntry{"drop", SearchType::Drop, {"the generators' drops", "entries"}, ",=:|-"},
    SearchTypeEntry{"collect", SearchType::Collect, {"the goals", "goals"}, ",:"},
};

// The result of the search is dereferenced without a check for the end, so each SearchType needs
// its row in kSearchTypes.
const SearchTypeEntry& EntryOf(SearchType type) {
  return *std::ranges::find(kSearchTypes, type, &SearchTypeEntry::type);
}

int CountIn(std::string_view text, std::string_view separators, std::string_view kind) {
  int count = 0;
  while (!text.empty()) {
    const size_t end = std::min(text.find_first_of(separators), text.size());
    const std::string_view token = text.substr(0, end);
    // With ",:" the text "O2.1:5,N1:10" gives O2.1, 5, N1 and 10, so "O2" counts once. A token
    // without a dot is compared whole.
    if (token.substr(0, token.find('.')) == kind) ++count;
    // The last token has no separator after it to drop, hence the limit.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return count;
}

}  // namespace

std::optional<SearchType> SearchTypeNamed(std::string_view name) {
  const auto entry = std::ranges::find(kSearchTypes, name, &SearchTypeEntry::name);
  return entry == kSearchTypes.end() ? std::nullopt : std::optional(entry->type);
}

SearchTypeWords WordsOf(SearchType type) { return EntryOf(type).words; }

int CountUses(const LevelFile& level, SearchType type, std::string_view kind) {
  const std::string_view separators = EntryOf(type).separators;
  if (type == SearchType::Collect) return CountIn(level.level.collect_data, separators, kind);
  int count = 0;
  for (const PacketGameMapData& board : level.boards) {
    count += CountIn(type == SearchType::Obstacle ? board.board_data : board.drop, separators, kind);
  }
  return count;
}

}  // namespace plosk::backend
