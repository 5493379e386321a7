#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_rows.hpp"
#include "playerdata/records/level_records.hpp"
#include "playerdata/records/table_records.hpp"

namespace plosk {

// A list that an answer may leave out, which is not the same as an empty one.
template <class Row>
using OptionalRows = std::optional<std::vector<Row>>;

// The members of every answer. A `network_result` other than 0 is a refusal, and `message` says why.
struct ResPacketBase {
  int crypt_fail = 0;
  int network_result = 0;
  int order = 0;
  std::optional<std::string> message;
  // The body that the answer was read from.
  std::string originalJson;

  PLOSK_RECORD(crypt_fail, network_result, order, message);
};

// A payload that reports success or failure. One that never arrived is a failure.
struct PacketDataBase {
  int error = 0;
  std::string result;

  bool IsError() const { return result != "success"; }
};

struct ResPacketCheckTableVersion : ResPacketBase {
  std::vector<PacketDataTableVersion> m_DATA_VERSION;

  PLOSK_RECORD(m_DATA_VERSION);
};

struct ResPacketLoadGameTable : ResPacketBase {
  OptionalRows<PacketDataSpecCoin> m_SPEC_COIN;
  OptionalRows<PacketGameLevelData> m_SPEC_GAME;
  OptionalRows<PacketGameMapData> m_SPEC_MAP;
  OptionalRows<PacketDataOption> m_SPEC_OPTION;
  OptionalRows<PacketDataSpecEvent> m_SPEC_EVENT;
  OptionalRows<PacketDataSpecEventReward> m_SPEC_EVENT_REWARD;

  PLOSK_RECORD(m_SPEC_COIN, m_SPEC_GAME, m_SPEC_MAP, m_SPEC_OPTION, m_SPEC_EVENT, m_SPEC_EVENT_REWARD);
};

// A gift from customer support.
struct PackageDataUserCSRewardData {
  int nid = 0;
  int uid = 0;
  std::string message;
  int item_idx = 0;  // A ServerItemIndex.
  int item_count = 0;
  int is_read = 0;

  PLOSK_RECORD(nid, uid, message, item_idx, item_count, is_read);
};

struct PackageDataUserCSReward : PacketDataBase {
  std::vector<PackageDataUserCSRewardData> user_notice;

  PLOSK_RECORD(error, result, user_notice);
};

struct ResPacketUserCSReward : ResPacketBase {
  PackageDataUserCSReward m_USER_NOTICE;

  bool IsError() const { return m_USER_NOTICE.IsError(); }
  PLOSK_RECORD(m_USER_NOTICE);
};

struct PacketDataLanguage : PacketDataBase {
  std::vector<PacketDataLanguageData> mobile_lang;

  PLOSK_RECORD(error, result, mobile_lang);
};

struct ResPacketLanguage : ResPacketBase {
  PacketDataLanguage m_SPEC_LANG;

  bool IsError() const { return m_SPEC_LANG.IsError(); }
  PLOSK_RECORD(m_SPEC_LANG);
};

struct ResPacketLoadGameData : ResPacketBase {
  OptionalRows<PacketGameLevelData> game;

  PLOSK_RECORD(game);
};

struct ResPacketLoadMapData : ResPacketBase {
  OptionalRows<PacketGameMapData> map;

  PLOSK_RECORD(map);
};

// A whole level or board table for the editor, kept in `originalJson` as it came: its rows are read a level at a time,
// as each level is opened.
struct ResPacketTableText : ResPacketBase {
  // Reads only the members of every answer. Throws RecordError when the text is not one object.
  static ResPacketTableText FromText(std::string text);

  // The text of the value of a member other than those of every answer, as `originalJson` holds it.
  std::optional<std::string_view> Member(std::string_view name) const;
  // The rows of such a member whose value is an array of them, each with the number of its level: found as the answer
  // was read, so that the table is not walked once more. None for a member that is not such an array.
  std::optional<std::vector<JsonRow>> Rows(std::string_view name) const;

 private:
  // Where a part of `originalJson` begins and how long it is, which holds however the answer is moved or copied.
  struct Piece {
    size_t begin = 0, size = 0;
  };
  struct FoundMember {
    std::string name;
    Piece value;
    std::optional<std::vector<std::pair<Piece, std::optional<Piece>>>> rows;
  };

  std::string_view Text(Piece piece) const { return std::string_view(originalJson).substr(piece.begin, piece.size); }

  std::vector<FoundMember> members;
};

// `mid` is the number of what was saved; it is empty when the save was refused.
struct ResPacketSaveGameData : ResPacketBase {
  std::string mid;

  PLOSK_RECORD(mid);
};

using ResPacketSaveMapData = ResPacketSaveGameData;

// The answer of the IP-geolocation service.
struct LocationData {
  std::string countryCode;

  PLOSK_RECORD(countryCode);
};

}  // namespace plosk
