#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"

namespace plosk {

class PreferenceFile;

// What the game remembers between runs: numbers and texts by key. Changes stay in memory until Save, which stores all
// of them or none. A key that is absent, or holds another type, reads as the fallback.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;
  using Keys = std::set<std::string, std::less<>>;

  // Turns the saves asked for while it lives into one at its end, so that a price and its goods are stored together.
  class Batch {
   public:
    explicit Batch(Preferences& preferences);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Preferences& preferences;
  };

  // An empty path keeps everything in memory. A damaged file is set aside, and the preferences start empty.
  explicit Preferences(const Path& file = {});
  // Does not save.
  ~Preferences();
  // Only before any batch has begun.
  Preferences(Preferences&&) noexcept;

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  // Whatever the key holds; null if it is absent.
  Json Get(std::string_view key) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // The first of a row of failures is logged, and the changes are tried again by the next Save.
  void Save();
  // False when the file could not be opened for writing, and while saves fail; always true in memory.
  bool AreSavesKept() const { return !hasFile || (store && !isFailing); }

  // Hears of each save just before it is written, with every value as it will then stand on disk. The driver's soak
  // test compares a profile after a kill against this.
  static inline std::function<void(const Values&)> onWriting;

 private:
  template <class Type>
  const Type* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  Values values;
  Keys changed;
  std::unique_ptr<PreferenceFile> store;
  int openBatches = 0;
  bool isSaveHeldBack = false;
  bool hasFile = false;
  bool isFailing = false;
};

Preferences& Prefs();

}  // namespace plosk
