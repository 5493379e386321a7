// The stored preferences are a database that the disk may hand back damaged, or that anyone may have made: opening it
// reads what it holds or sets it aside, in a moment and within memory, and a store that says it keeps the saves does.

#include <cstdlib>

#include "engine/core/log.hpp"
#include "engine/services/preferences.hpp"

namespace plosk {
namespace {

// Each input on a folder of its own, so that what an earlier one set aside is gone.
const Path& FreshFolder() {
  static const TemporaryFolder root;
  static const Path folder = root.path / "profile";
  RemovePath(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plosk;
  SetConsoleLogLevel(LogLevel::Fault);
  const Path file = FreshFolder() / "prefs.db";
  WriteFile(file, {reinterpret_cast<const char*>(data), size});
  Preferences prefs(file);
  prefs.GetString("LvS");
  prefs.SetInt("coins", 1);
  prefs.Save();
  if (prefs.AreSavesKept() && Preferences(file).GetInt("coins") != 1) {
    fmt::print(stderr, "a save that was kept did not come back\n");
    std::abort();
  }
  return 0;
}
