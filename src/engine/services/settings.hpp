#pragma once

#include <string>
#include <string_view>

#include "engine/core/files.hpp"
#include "engine/core/json.hpp"

namespace plosk {

// Hosts, keys and stand-in switches, named by dotted paths such as "ads.banner.fill".
// In a text, "{backend}" stands for the setting "backend".
class SettingsStore {
 public:
  // Merges a JSON file over what is there, member by member. False if it is missing or, with an error logged, bad.
  bool Load(const Path& file);
  void Set(std::string_view key, Json value);

  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // A missing key is a fault, and a value of another type an error; both give the zero value.
  std::string String(std::string_view key) const;
  int Int(std::string_view key) const;
  double Number(std::string_view key) const;
  bool Bool(std::string_view key) const;
  // A value of any type, also a whole group; null, and a fault, if it is missing.
  Json Get(std::string_view key) const;

 private:
  const Json* Find(std::string_view key) const;
  const Json* Require(std::string_view key) const;
  template <class Value>
  Value Read(std::string_view key, std::string_view kind, bool (*isOfKind)(const Json&)) const;
  Json Expanded(Json value) const;
  std::string ExpandedText(std::string text) const;

  Json values = Json::object();
};

SettingsStore& Settings();

}  // namespace plosk
