/*
 * Keeps the newest log lines for the editor to show. The listener feeds Hear, perhaps from another
 * thread, so every access takes the mutex and readers get copies.
 */
#include "editor/model/editor_console.hpp"

namespace plosk {

EditorConsole::EditorConsole() : listener([this](LogLevel level, std::string_view text) { Hear(level, text); }) {}

void EditorConsole::Hear(LogLevel level, std::string_view text) {
  const std::lock_guard lock(mutex);
  lines.push_back({level, std::string(text)});
  // One line came in, so dropping one restores the limit.
  if (lines.size() > kKept) lines.pop_front();
  ++heard;
}

std::vector<EditorConsole::Line> EditorConsole::Latest(size_t count) const {
  const std::lock_guard lock(mutex);
  const size_t first = lines.size() - std::min(count, lines.size());
  return {lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end()};
}

uint64_t EditorConsole::Heard() const {
  const std::lock_guard lock(mutex);
  return heard;
}

}  // namespace plosk
