#pragma once

namespace plosk {

// Sets the game's start, pause, resume and quit as the ones the shell runs.
void RegisterSession();

}  // namespace plosk
