#pragma once

#include <string>

#include "playerdata/records/record.hpp"

namespace plosk {

// A level as the server stores it. MapData reads and writes its texts.
struct PacketGameLevelData {
  std::string ab_test = "a";
  int arrival_time = 0;
  std::string collect_data;
  int game_mode = 0;
  int gid = 0;
  int map_count = 0;
  std::string map_mode;
  int move_count = 0;
  int res_level = 0;
  int res_star = 0;
  int star_point_1 = 0;
  int star_point_2 = 0;
  int star_point_3 = 0;

  PLOSK_RECORD(ab_test, arrival_time, collect_data, game_mode, gid, map_count, map_mode, move_count, res_level,
               res_star, star_point_1, star_point_2, star_point_3);
  bool operator==(const PacketGameLevelData&) const = default;
};

// Board `mid`, counted from 1, of level `gid`. MapBoardData reads and writes its texts.
struct PacketGameMapData {
  std::string board_data;
  std::string drop;
  std::string drop_block_prob;
  int gid = 0;
  std::string map_param;
  int mid = 0;
  std::string moving;
  std::string road;
  std::string rotation;

  PLOSK_RECORD(board_data, drop, drop_block_prob, gid, map_param, mid, moving, road, rotation);
  bool operator==(const PacketGameMapData&) const = default;
};

}  // namespace plosk
