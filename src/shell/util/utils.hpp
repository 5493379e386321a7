#pragma once

#include <functional>
#include <string>

#include "engine/core/date_time.hpp"
#include "engine/scene.hpp"

namespace plosk::Utils {

// 1234567 as "1,234,567", with the separator of the device's language.
std::string GetCurrencyNumberString(int number);
// "mm:ss", "hh:mm:ss" or "1d:hh:mm:ss", as short as will do.
std::string GetTimeFormat(int seconds);

// A text of the packed content; empty when there is none.
std::string GetResourcesStringFile(std::string_view fileName);

// The value counts as it stands, whichever time zone it is in.
int ConvertToTimestamp(DateTime value);
DateTime UnixTimeStampToDateTime(double seconds);

// Show or hide every image on and below a node. Hiding passes over inactive nodes.
void EnableAllSpriteRenderer(Node& root);
void DisableAllSpriteRenderer(Node& root);

// The point of a quadratic curve; `t` is clamped.
Vec2 Bezier(float t, Vec2 startPos, Vec2 pointPos, Vec2 targetPos);

// Ends once the predicate has held without a break for more than `delay` unscaled seconds. A routine that awaits it
// at once does better with HeldFor, which allocates nothing.
Routine WaitFor(std::function<bool()> predicate, float delay);

// Keeps the top of a flying object pointing the way it moves.
Routine LookAtTarget(Ref<Node> objThrowItem, float throwFlyingTime);

}  // namespace plosk::Utils
