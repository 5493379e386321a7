#pragma once

// What the rails, the moving areas and the rotating areas have in common.
namespace plosk::BoardMechanic {

// Take the level out of play for the time of a step, and put it back.
void Begin();
void End();

// Frames, links and checks the board anew after its cells have changed places.
void AdoptNewShape();

}  // namespace plosk::BoardMechanic
