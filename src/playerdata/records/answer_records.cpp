/*
 * Splits a table answer into the few common members, which are parsed at once, and all others,
 * which are kept only as positions in the text. FromText does the one walk over the text; Member
 * and Rows then cut views out of `originalJson`, so these views last only as long as the answer's
 * text stays unchanged and in place.
 */
#include "playerdata/records/answer_records.hpp"

#include <algorithm>

#include "engine/core/json_rows.hpp"

namespace plosk {

ResPacketTableText ResPacketTableText::FromText(std::string text) {
  // Every row of a level or board table names its level.
  const auto members = JsonObjectMembersWithRows(text, "gid");
  if (!members) throw RecordError("the answer is not one object");
  const auto piece = [&text](std::string_view part) {
    // In {"order":3,"game":[{"gid":7}]} the value of `game` becomes begin 18, size 11.
    return Piece{static_cast<size_t>(part.data() - text.data()), part.size()};
  };
  // The members of every answer are small, and only they are read.
  constexpr std::string_view kCommon[] = {"crypt_fail", "network_result", "order", "message"};
  Json common = Json::object();
  ResPacketTableText answer;
  for (const auto& [name, value, rows] : *members) {
    if (std::ranges::find(kCommon, name) != std::end(kCommon)) {
      common[std::string(name)] = ParseJsonText(value);
      continue;
    }
    FoundMember& found = answer.members.emplace_back(FoundMember{.name = std::string(name), .value = piece(value)});
    if (!rows) continue;
    // Set even for an empty array, so that Rows gives an empty list for it and none for a member
    // that is not an array of rows.
    found.rows.emplace().reserve(rows->size());
    for (const auto& [row, gid] : *rows)
      found.rows->emplace_back(piece(row), gid ? std::optional(piece(*gid)) : std::nullopt);
  }
  ReadJson(common, static_cast<ResPacketBase&>(answer));
  // Moved only now, as the views in `members` point into `text`, and moving a short string changes
  // where its characters lie.
  answer.originalJson = std::move(text);
  return answer;
}

std::optional<std::string_view> ResPacketTableText::Member(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &FoundMember::name);
  if (found == members.end()) return std::nullopt;
  return Text(found->value);
}

std::optional<std::vector<JsonRow>> ResPacketTableText::Rows(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &FoundMember::name);
  if (found == members.end() || !found->rows) return std::nullopt;
  std::vector<JsonRow> rows;
  rows.reserve(found->rows->size());
  for (const auto& [row, gid] : *found->rows)
    rows.push_back({Text(row), gid ? std::optional(Text(*gid)) : std::nullopt});
  return rows;
}

}  // namespace plosk
