#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/json.hpp"

// Lists, inside a struct, the members that travel. Their names are the names on the wire and in files.
#define PLOSK_RECORD(...)                                \
  auto Members() { return std::tie(__VA_ARGS__); }       \
  auto Members() const { return std::tie(__VA_ARGS__); } \
  static constexpr std::string_view kMemberNames = #__VA_ARGS__

namespace plosk {

// A text is not the record that it should be.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
concept Record = requires { T::kMemberNames; };

// Removes the first name from a list separated by commas, and returns it.
std::string TakeMemberName(std::string_view& names);

// Calls visit(name, member) for each member in order.
template <Record T, class Visit>
void VisitMembers(T& record, Visit visit) {
  std::string_view names = T::kMemberNames;
  std::apply([&](auto&... members) { (visit(TakeMemberName(names), members), ...); }, record.Members());
}

// Reading throws RecordError for a value of the wrong type. Members that are absent or null keep their defaults, and
// members that the record lacks are passed over.
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, double& value);
void ReadJson(const Json& json, std::string& value);
template <Record T>
void ReadJson(const Json& json, T& record);

template <class T>
void ReadJson(const Json& json, std::vector<T>& list) {
  if (!json.is_array()) throw RecordError("not an array");
  list.clear();
  for (const Json& element : json) ReadJson(element, list.emplace_back());
}

template <class T>
void ReadJson(const Json& json, std::optional<T>& value) {
  ReadJson(json, value.emplace());
}

template <Record T>
void ReadJson(const Json& json, T& record) {
  if (!json.is_object()) throw RecordError("not an object");
  VisitMembers(record, [&](const std::string& name, auto& member) {
    const auto found = json.find(name);
    try {
      if (found != json.end() && !found->is_null()) ReadJson(*found, member);
    } catch (const RecordError& error) {
      throw RecordError(name + ": " + error.what());
    }
  });
}

// Throws RecordError.
Json ParseJsonText(std::string_view text);

template <class T>
T FromJson(const Json& json) {
  T value{};
  ReadJson(json, value);
  return value;
}

template <class T>
T FromJsonText(std::string_view text) {
  return FromJson<T>(ParseJsonText(text));
}

// Optional members without a value are left out.
template <class T>
Json ToJson(const T& value) {
  if constexpr (Record<T>) {
    Json object = Json::object();
    VisitMembers(value, [&](const std::string& name, const auto& member) {
      if (Json json = ToJson(member); !json.is_null()) object[name] = std::move(json);
    });
    return object;
  } else if constexpr (requires { value.has_value(); }) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (requires(T list) { list.emplace_back(); }) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  } else {
    return value;
  }
}

// On one line. Bytes that are not UTF-8 are replaced.
std::string JsonText(const Json& json);

}  // namespace plosk
