#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace plosk {

// Opens system libraries while the game runs rather than as it starts, each kept to itself, and finds their
// functions by name. Every library a process holds slows the loading of the next, the graphics driver's among them,
// and some bring dozens of others with them. What is opened stays open until the process ends.
class LibraryLoader {
 public:
  // `loss` says in the log what the game does without them, such as "no video is shown".
  explicit LibraryLoader(std::string_view loss) : loss(loss) {}

  void Open(std::string_view library, const char* file);
  template <class Function>
  void Find(Function*& pointer, std::string_view library, const char* name) {
    pointer = reinterpret_cast<Function*>(Lookup(library, name));
  }
  // Whether every library opened and every function was found; logs the first that was not.
  bool Complete() const;

 private:
  void* Lookup(std::string_view library, const char* name);

  std::string loss;
  std::unordered_map<std::string_view, void*> handles;
  std::string firstMissing;
};

// While one is alive, libraries wait to be opened. Loading one holds up the loading of any other, and the graphics
// driver's, as the window opens, is what the launch waits for longest.
class LibraryHold {
 public:
  LibraryHold();
  ~LibraryHold();
  LibraryHold(const LibraryHold&) = delete;
  LibraryHold& operator=(const LibraryHold&) = delete;
};

// Opens the files, each as the library it is paired with, lets `find` look up the table's functions in them, and hands
// back the table; nothing, logged, if a library or a function is missing.
template <class Table, class Find>
std::optional<Table> LoadTable(std::string_view loss, std::span<const std::pair<const char*, const char*>> files,
                               Find find) {
  LibraryLoader loader(loss);
  for (const auto& [library, file] : files) loader.Open(library, file);
  Table table;
  find(loader, table);
  if (!loader.Complete()) return std::nullopt;
  return table;
}

}  // namespace plosk
