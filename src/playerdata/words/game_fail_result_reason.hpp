#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// Why a level ended.
PLOSK_ENUM(GameFailResultReason, None, Clear, UserManualQuitButton, ScoreNoStar, MissionFailed, NoMoreMoveCount,
           ShuffleLimit, NotMoveBlock, Other);

}  // namespace plosk
