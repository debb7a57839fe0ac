// Quadratic Bezier: the end points, the pull of the control point, the same curve in every dimension.

#include <gtest/gtest.h>

#include "game/common/math/Splines.h"

namespace Velmora {
namespace {

TEST(Splines, QuadraticBezierPassesTheEndsAndIsPulledByTheControlPoint) {
    struct Case {
        float t, expected;
    };
    // p0 = 0, p1 = 4, p2 = 2: B(t) = 8t(1 - t) + 2t^2.
    for (Case c : {Case{0, 0}, Case{1, 2}, Case{0.5f, 2.5f}, Case{0.25f, 1.625f}, Case{2, -8}})
        EXPECT_FLOAT_EQ(Splines::QuadraticBezier(0.0f, 4.0f, 2.0f, c.t), c.expected) << "t " << c.t;

    engine::Vector3 p = Splines::QuadraticBezier(engine::Vector3{0, 0, 0}, engine::Vector3{4, -4, 1},
                                                 engine::Vector3{2, 2, 1}, 0.5f);
    EXPECT_FLOAT_EQ(p.x, 2.5f);
    EXPECT_FLOAT_EQ(p.y, -1.5f);
    EXPECT_FLOAT_EQ(p.z, 0.75f);
    engine::Vector2 q = Splines::QuadraticBezier(engine::Vector2{0, 0}, engine::Vector2{4, -4},
                                                 engine::Vector2{2, 2}, 0.5f);
    EXPECT_FLOAT_EQ(q.x, 2.5f);
    EXPECT_FLOAT_EQ(q.y, -1.5f);
}

} // namespace
} // namespace Velmora
