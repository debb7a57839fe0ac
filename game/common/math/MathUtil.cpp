/*
 * Converts the angle to radians before taking its cosine and sine.
 */
#include "game/common/math/MathUtil.h"

#include <cmath>

namespace Velmora::MathUtil {

engine::Vector2 Vector2FromAngle(float degrees) {
    float radians = degrees * engine::math::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

} // namespace Velmora::MathUtil
