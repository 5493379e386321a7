#pragma once

#include "ads/analytics/app_event.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/player_data_manager.hpp"

// Only for the files of this folder: it lets them write keys and labels by their bare names.

namespace plosk {

using enum ParamType;
using enum ParamTypeIncGID;
using namespace AppEventCommonParameters;

}  // namespace plosk
