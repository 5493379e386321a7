#include "playerdata/records/answer_records.hpp"

#include <algorithm>

#include "engine/core/json_rows.hpp"

namespace plosk {

ResPacketTableText ResPacketTableText::FromText(std::string text) {
  const auto members = JsonObjectMembers(text);
  if (!members) throw RecordError("the answer is not one object");
  // The members of every answer are small, and only they are read.
  constexpr std::string_view kCommon[] = {"crypt_fail", "network_result", "order", "message"};
  Json common = Json::object();
  ResPacketTableText answer;
  for (const auto& [name, value] : *members) {
    if (std::ranges::find(kCommon, name) != std::end(kCommon)) {
      common[std::string(name)] = ParseJsonText(value);
    } else {
      answer.members.emplace_back(name, value.data() - text.data(), value.size());
    }
  }
  ReadJson(common, static_cast<ResPacketBase&>(answer));
  answer.originalJson = std::move(text);
  return answer;
}

std::optional<std::string_view> ResPacketTableText::Member(std::string_view name) const {
  for (const auto& [member, begin, size] : members) {
    if (member == name) return std::string_view(originalJson).substr(begin, size);
  }
  return std::nullopt;
}

}  // namespace plosk
