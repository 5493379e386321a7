#pragma once

#include <string>

#include "engine/clips/clip.hpp"

// How blockers move. Every clip drives the blocker's child "Body"; `pictures` is the stem of a character's poses.
namespace plosk::blocker_clips {

Clip Flinch();
Clip Appear();
Clip Spin();
Clip Wiggle(std::string name);
Clip Breathe();

Clip CrowIdle(const std::string& pictures);
Clip CrowFidget(const std::string& pictures);
Clip CrowHop(const std::string& pictures);
Clip CrowFlap(const std::string& pictures);
Clip CrowHit(const std::string& pictures);
Clip CrowAttack(const std::string& pictures);

// Also drives a child "Stars", which shows nothing in the built pose.
Clip Stunned(const std::string& pictures);
Clip Recover();
Clip Dead(const std::string& pictures);
// Gathers itself until `release`, lets go, and settles.
Clip Strain(std::string name, const std::string& picture, float release);

}  // namespace plosk::blocker_clips
