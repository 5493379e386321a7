#include "engine/core/files.hpp"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "engine/core/log.hpp"

namespace plosk {
namespace fs = std::filesystem;
namespace {

bool WriteThrough(const Path& path, std::string_view bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1) &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  return std::fclose(file) == 0 && written;
}

Path FindContentFolder() {
  std::error_code error;
  const Path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
  const Path installed = programs.parent_path() / "share" / "quendle-plosk";
  return !fs::exists(programs / "data", error) && fs::exists(installed, error) ? installed : programs / "data";
}

Path MakeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "quendle-plosk-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
  return pattern;
}

// A full or read-only disk fails every write of a file until there is room again, and one line says as much as a
// hundred. Files are written from the workers too.
void NoteWrite(const Path& path, bool written) {
  static std::mutex guard;
  static std::set<Path> failing;
  const std::scoped_lock lock(guard);
  if (written) {
    if (failing.erase(path) > 0) LogInfo("{} is written again", path.string());
  } else if (failing.insert(path).second) {
    LogError("Cannot write {}", path.string());
  }
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path) {
  // Opening a pipe or a device in its place could wait for ever, so it is never opened.
  if (!FileExists(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  // Read at once into room of the file's size, as growing a stream's buffer copies a large file several times over;
  // whatever it gained since its size was taken is read after it.
  std::error_code error;
  const auto size = fs::file_size(path, error);
  std::string bytes(error ? 0 : size, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(file.gcount()));
  if (!file || file.peek() == std::ifstream::traits_type::eof()) return bytes;
  std::ostringstream rest;
  rest << file.rdbuf();
  return bytes + std::move(rest).str();
}

bool WriteFile(const Path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const Path draft = path.string() + ".writing";
  const bool written = WriteThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0;
  if (!written) fs::remove(draft, error);
  NoteWrite(path, written);
  return written;
}

bool RemovePath(const Path& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

bool FileExists(const Path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

const Path& ContentFolder() {
  static const Path folder = FindContentFolder();
  return folder;
}

TemporaryFolder::TemporaryFolder() : path(MakeTemporaryFolder()) {}

}  // namespace plosk
