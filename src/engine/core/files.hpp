#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace plosk {

using Path = std::filesystem::path;

// None if the file is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& path);

// Replaces the file in one step, making its folder if need be. A failure is logged and leaves the old file.
bool WriteFile(const Path& path, std::string_view bytes);

// Removes a file or a whole folder; true if it is gone afterwards.
bool RemovePath(const Path& path);

bool FileExists(const Path& path);

// The packed content: "data" beside the program, or under the prefix it was installed to.
const Path& ContentFolder();

// A fresh folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder() { RemovePath(path); }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const Path path;
};

}  // namespace plosk
