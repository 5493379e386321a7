#pragma once

#include "board/records/map_board_data.hpp"

namespace plosk {

// The pieces of the board's frame. Each lies on a point where four cells meet. Round ones are outer corners, and Edge
// ones the same made square; LT to RB are inner corners; LT_RB and RT_LB join cells that touch only at the point.
PLOSK_ENUM(BoardOutlineType, Null = -1, LT, RoundLT, RT, RoundRT, LB, RoundLB, RB, RoundRB, HT, HB, VL, VR, LT_RB,
           RT_LB, LT_Edge, RT_Edge, LB_Edge, RB_Edge);

// The piece at the lower left corner of position (x, y), which runs one past the board.
BoardOutlineType OutlineAt(const MapBoardData& board, GoalTarget goal, int x, int y);

std::string OutlineSprite(BoardOutlineType type);

}  // namespace plosk
