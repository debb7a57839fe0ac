#pragma once
// Small math helpers the engine's math module does not have.

#include "engine/math/Math.h"

namespace Velmora::MathUtil {

// The unit vector (cos a, sin a) for an angle in degrees (0 along +x, 90 along +y).
engine::Vector2 Vector2FromAngle(float degrees);

} // namespace Velmora::MathUtil
