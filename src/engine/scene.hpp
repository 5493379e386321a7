#pragma once

// What nearly every game class needs: nodes, components, references, signals, routines, tweens, time and the log.

#include "engine/core/log.hpp"
#include "engine/routines/waits.hpp"
#include "engine/scene/game_time.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/templates.hpp"
