/*
 * Counts steps and simulated seconds; a zero or negative dt changes neither.
 */
#include "engine/physics/Physics2DWorld.h"

namespace engine {

void Physics2DWorld::Simulate(float dt) {
    if (dt <= 0) return;
    _time += dt;
    ++_steps;
}

} // namespace engine
