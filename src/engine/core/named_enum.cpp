/*
 * Splits an enumeration's declared text at its commas into values and names, which are views into
 * that text and must not outlive it.
 */
#include "engine/core/named_enum.hpp"

#include <algorithm>

#include "engine/core/strings.hpp"

namespace plosk {

std::vector<EnumEntry> ParseEnumerators(std::string_view declaration) {
  std::vector<EnumEntry> entries;
  int value = 0;
  while (!Trim(declaration).empty()) {
    const std::string_view item = declaration.substr(0, declaration.find(','));
    declaration.remove_prefix(std::min(declaration.size(), item.size() + 1));
    const size_t equals = item.find('=');
    if (equals != std::string_view::npos) value = ParseInt(item.substr(equals + 1)).value();
    // After "None = -1", Mint gets 0 and Lemon 1.
    entries.push_back({Trim(item.substr(0, equals)), value++});
  }
  return entries;
}

}  // namespace plosk
