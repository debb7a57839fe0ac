#pragma once
// Screen picking: what a pixel of the screen shows first, through the main camera, among every
// collider (triggers included) of the engine's physics world.

#include "engine/math/Math.h"
#include "engine/physics/PhysicsHits.h"

namespace engine {

class Engine;

// False, leaving `hit` alone, when there is no main camera, no physics world or nothing under the pixel.
bool PickScreenPoint(Engine& engine, const Vector2& pixel, RaycastHit& hit);

} // namespace engine
