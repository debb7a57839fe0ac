#pragma once
// The one way the swipe detectors hand over a swipe.

#include "engine/math/Math.h"

namespace Velmora {

class Contexts;

// Creates the Swipe entity; a swipe made before the physics step consumed the previous one (two
// presses between two steps) replaces it instead, as Swipe is unique.
void EmitSwipe(Contexts& contexts, const engine::Vector2& direction);

} // namespace Velmora
