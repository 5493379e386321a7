/*
 * Keeps the values in a map and, beside it, the set of keys changed since the last successful
 * save. Getters read only the map, while Save passes both to the store and then empties the set.
 * An open Batch makes Save leave a note, which the end of the last batch acts on.
 */
#include "engine/services/preferences.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "engine/services/preference_file.hpp"

namespace plosk {

Preferences::Batch::Batch(Preferences& preferences) : preferences(preferences) { ++preferences.openBatches; }

Preferences::Batch::~Batch() {
  // With two nested batches the count goes from 2 to 1 without a save, and from 1 to 0 with one,
  // if any was asked for.
  if (--preferences.openBatches == 0 && std::exchange(preferences.isSaveHeldBack, false)) preferences.Save();
}

Preferences::Preferences(const Path& file) : hasFile(!file.empty()) {
  if (hasFile) store = PreferenceFile::Open(file, values);
}

// Defined here, where PreferenceFile is a complete type that the pointer can delete.
Preferences::~Preferences() = default;
Preferences::Preferences(Preferences&&) noexcept = default;

template <class Type>
const Type* Preferences::Find(std::string_view key) const {
  const auto entry = values.find(key);
  return entry == values.end() ? nullptr : std::get_if<Type>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

Json Preferences::Get(std::string_view key) const {
  const auto entry = values.find(key);
  if (entry == values.end()) return nullptr;
  return std::visit([](const auto& value) { return Json(value); }, entry->second);
}

void Preferences::Set(std::string_view key, Value value) {
  const auto entry = values.find(key);
  // The types are compared too, so replacing the int 1 with the float 1 is a change.
  if (entry != values.end() && entry->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changed.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
  // The key has no value any more, which is how the store knows to delete it.
  if (values.erase(std::string(key))) changed.emplace(key);
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : values) changed.insert(key);
  values.clear();
}

void Preferences::Save() {
  if (openBatches > 0) {
    isSaveHeldBack = true;
    return;
  }
  if (changed.empty()) return;
  // Without a store nothing will ever be written, so the set need not grow.
  if (!store) return changed.clear();
  if (onWriting) onWriting(values);
  // A full disk fails every save until there is room again, and one line says as much as a hundred.
  if (const auto failure = store->Write(values, changed)) {
    if (!std::exchange(isFailing, true)) LogError("Cannot save the preferences, and will go on trying: {}", *failure);
    // The changed keys stay, for the next save to try again.
    return;
  }
  if (std::exchange(isFailing, false)) LogInfo("The preferences are saved again");
  changed.clear();
}

}  // namespace plosk
