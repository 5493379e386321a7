/*
 * Keeps the settings as one JSON tree, reached by keys with dots between the names. Load lays a
 * file over the tree, and what is already there decides which kinds of value are accepted, so the
 * order of loading matters. The getters report a missing or unfitting setting and return an empty
 * value. The backend's address is put into texts only as they are read, so the tree keeps the
 * placeholder and a later change of backend counts.
 */
#include "engine/services/settings.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

// The JSON type alone is not enough, as it also covers 64-bit numbers: 3000000000 is refused here.
// A double holds both limits of an int exactly.
bool IsInt(const Json& value) {
  using Limits = std::numeric_limits<int>;
  return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

// What a setting must hold, in the words of the errors. A whole number may stand where any number is meant.
std::string KindOf(const Json& value) {
  if (value.is_object()) return "a group of settings";
  // The first member speaks for the rest: [1, 2] is "a list of which each is a whole number".
  if (value.is_array()) return value.empty() ? "a list" : fmt::format("a list of which each is {}", KindOf(value[0]));
  if (value.is_string()) return "a text";
  if (value.is_boolean()) return "true or false";
  return value.is_number_integer() ? "a whole number" : "a number";
}

// The members of a list are all of one kind, which its first shows.
bool Fits(const Json& setting, const Json& value) {
  // A name that the tree does not have yet comes here as null and takes any value.
  if (setting.is_null()) return true;
  if (setting.is_number_float()) return value.is_number();
  if (setting.is_array() && value.is_array() && !setting.empty())
    return std::ranges::all_of(value, [&](const Json& member) { return Fits(setting[0], member); });
  // The JSON library has separate types for signed and unsigned numbers, so -5 may replace 5 only
  // through the second half.
  return value.type() == setting.type() || (setting.is_number_integer() && value.is_number_integer());
}

// A value of the wrong type would break whoever reads the setting, and a wrong group everything in it: each is
// refused on its own, and the rest of the file still counts.
void Merge(Json& into, const Json& over, const std::string& path, const Path& file) {
  // Only two groups are merged member by member. Anything else is replaced whole, so [4] over [1,
  // 2, 3] leaves [4].
  if (!into.is_object() || !over.is_object()) {
    if (!Fits(into, over)) {
      return LogError("Ignoring \"{}\" in {}: it must be {}", path, file.string(), KindOf(into));
    }
    into = over;
    return;
  }
  for (const auto& [name, value] : over.items()) {
    Merge(into[name], value, path.empty() ? name : fmt::format("{}.{}", path, name), file);
  }
}

}  // namespace

bool SettingsStore::Load(const Path& file) {
  if (!FileExists(file)) return false;
  const Json loaded = ParseJson(ReadFile(file).value_or(""), /*allowExceptions=*/false);
  if (!loaded.is_object()) {
    LogError("Ignoring {}: it cannot be read as a JSON object", file.string());
    return false;
  }
  Merge(values, loaded, "", file);
  return true;
}

void SettingsStore::Set(std::string_view key, Json value) {
  Json* place = &values;
  for (const std::string& name : Split(key, '.')) {
    // Whatever stands in the way becomes a group: setting "a.b" to 1 where "a" is 5 leaves {"a":
    // {"b": 1}}. Unlike Load, this checks no types.
    if (!place->is_object()) *place = Json::object();
    place = &(*place)[name];
  }
  *place = std::move(value);
}

// The fallback is the type's empty value: an empty text, 0 or false. Only texts have the
// placeholder replaced.
template <class Value>
Value SettingsStore::Read(std::string_view key, std::string_view kind, bool (*isOfKind)(const Json&)) const {
  const Json* value = Require(key);
  if (!value) return {};
  if (!isOfKind(*value)) {
    LogError("The setting \"{}\" must be {}", key, kind);
    return {};
  }
  if constexpr (std::is_same_v<Value, std::string>) {
    return ExpandedText(value->get<std::string>());
  } else {
    return value->get<Value>();
  }
}

std::string SettingsStore::String(std::string_view key) const {
  return Read<std::string>(key, "a text", [](const Json& value) { return value.is_string(); });
}

int SettingsStore::Int(std::string_view key) const { return Read<int>(key, "a whole number", IsInt); }

double SettingsStore::Number(std::string_view key) const {
  return Read<double>(key, "a number", [](const Json& value) { return value.is_number(); });
}

bool SettingsStore::Bool(std::string_view key) const {
  return Read<bool>(key, "true or false", [](const Json& value) { return value.is_boolean(); });
}

Json SettingsStore::Get(std::string_view key) const {
  const Json* value = Require(key);
  return value ? Expanded(*value) : Json();
}

const Json* SettingsStore::Find(std::string_view key) const {
  const Json* place = &values;
  while (true) {
    const size_t dot = key.find('.');
    // For "a.b" this looks up "a" and then "b". A value that is not a group has no members to
    // find, so a key that goes on past a number gives null.
    const auto member = place->find(key.substr(0, dot));
    if (member == place->end()) return nullptr;
    place = &*member;
    if (dot == std::string_view::npos) return place;
    key.remove_prefix(dot + 1);
  }
}

const Json* SettingsStore::Require(std::string_view key) const {
  const Json* value = Find(key);
  if (!value) LogFault("There is no setting \"{}\"", key);
  return value;
}

Json SettingsStore::Expanded(Json value) const {
  if (value.is_structured()) {
    // Goes down through lists and groups alike; the names in a group stay as they are.
    for (Json& member : value) member = Expanded(std::move(member));
  } else if (value.is_string()) {
    return ExpandedText(value.get<std::string>());
  }
  return value;
}

std::string SettingsStore::ExpandedText(std::string text) const {
  constexpr std::string_view kBackend = "{backend}";
  // Looked up with Find, as String would expand the backend's own text and so call this again
  // without end.
  const Json* backend = Find("backend");
  if (!backend || !backend->is_string()) return text;
  return ReplaceAll(std::move(text), kBackend, backend->get_ref<const std::string&>());
}

}  // namespace plosk
