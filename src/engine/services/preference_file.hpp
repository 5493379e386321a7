#pragma once

#include <memory>
#include <optional>

#include "engine/services/preferences.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace plosk {

// The SQLite database behind Preferences.
class PreferenceFile {
 public:
  // Opens or makes the file and reads it into `values`. A damaged file is set aside for a new one. None, with an
  // error logged, if the file cannot be written to: `values` then holds whatever could still be read from it, and the
  // file is left exactly as it was.
  static std::unique_ptr<PreferenceFile> Open(const Path& path, Preferences::Values& values);

  // Stores the changed keys in one transaction; those without a value are deleted. What went wrong, if it failed.
  std::optional<std::string> Write(const Preferences::Values& values, const Preferences::Keys& changed);

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  // These throw on failure.
  PreferenceFile() = default;
  explicit PreferenceFile(const Path& path);
  // Reads without changing anything on the disk, not even a journal.
  static Preferences::Values ReadUnchanged(const Path& path);
  void RequireIntact();
  void RequireOwnSchema();
  Preferences::Values ReadAll();
  void WriteKey(const std::string& key, const Preferences::Value* value);
  void Execute(const char* sql);
  Statement Prepare(const char* sql);

  std::unique_ptr<sqlite3, Closer> database;
  Statement put, remove;
};

}  // namespace plosk
