#pragma once

#include <optional>
#include <string>

#include "playerdata/records/level_records.hpp"

namespace plosk {

// The members that follow a request's own in every form.
struct ReqPacketBase {
  std::string device;
  std::string device_id;
  std::string userversion;
  std::optional<std::string> signed_key;
  std::string access_token;
  int order = 0;
  int zip = 0;  // 1 asks for a gzip-compressed answer.

  PLOSK_RECORD(device, device_id, userversion, signed_key, access_token, order, zip);
};

struct ReqPacketLoadGameTable {
  std::string data_info;  // Table names joined by commas, the whole in double quotes.
  int patch = 0;          // 1 asks for the versions instead.

  PLOSK_RECORD(data_info, patch);
};

struct ReqPackageUserCSRewarded {
  std::string nid;

  PLOSK_RECORD(nid);
};

struct ReqPacketLevelClearRateLog {
  int gid = 0;
  int used_move = 0;

  PLOSK_RECORD(gid, used_move);
};

// Asks for the levels or the boards: those of one level, or without a number all of them.
struct ReqPacketLoadGameData {
  std::string ab_test = "a";
  std::optional<int> gid;

  PLOSK_RECORD(ab_test, gid);
};

using ReqPacketLoadMapData = ReqPacketLoadGameData;

struct ReqPacketSaveGameData : PacketGameLevelData {
  std::optional<std::string> type;  // "IN" for a new level, "UP" for a changed one.

  PLOSK_RECORD(ab_test, collect_data, game_mode, gid, map_count, map_mode, move_count, res_level, res_star,
               star_point_1, star_point_2, star_point_3, type);
};

// A `mid` of 0 appends the board to its level.
struct ReqPacketSaveMapData : PacketGameMapData {
  std::string ab_test = "a";

  PLOSK_RECORD(ab_test, board_data, drop, drop_block_prob, gid, map_param, mid, moving, road, rotation);
};

// Deletes every board of a level.
struct ReqPacketClearAllMapData {
  std::string ab_test = "a";
  int del = 1;
  int gid = 0;
  int mid = 999999;

  PLOSK_RECORD(ab_test, del, gid, mid);
};

}  // namespace plosk
