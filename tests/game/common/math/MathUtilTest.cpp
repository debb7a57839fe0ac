/*
 * Checks that an angle in degrees becomes a unit vector turning counter-clockwise from plus x: 90
 * gives (0, 1) and -90 gives (0, -1).
 */
#include <gtest/gtest.h>

#include "game/common/math/MathUtil.h"

namespace Velmora {
namespace {

TEST(MathUtil, Vector2FromAngleTakesDegrees) {
    struct Case {
        float degrees, x, y;
    };
    for (Case c : {Case{0, 1, 0}, Case{90, 0, 1}, Case{180, -1, 0}, Case{-90, 0, -1}, Case{45, 0.70710678f, 0.70710678f}}) {
        engine::Vector2 v = MathUtil::Vector2FromAngle(c.degrees);
        EXPECT_NEAR(v.x, c.x, 1e-6f) << c.degrees;
        EXPECT_NEAR(v.y, c.y, 1e-6f) << c.degrees;
    }
}

} // namespace
} // namespace Velmora
