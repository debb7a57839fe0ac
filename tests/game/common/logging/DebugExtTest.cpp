// Debug and gizmo shapes as the lines they draw.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/debug/DebugLines.h"
#include "engine/host/HeadlessHost.h"
#include "game/common/logging/DebugExt.h"
#include "game/common/logging/GizmosExt.h"

namespace Velmora {
namespace {

using engine::Vector3;

// Expected end points only; colour and channel are checked separately by the tests that care.
struct Segment {
    Vector3 a, b;
};

// Order and direction count: line i must run from a to b, not back. The size assertion protects
// the indexing below, but it returns from this helper only, so the calling test carries on.
void ExpectLines(const std::vector<engine::DebugLine>& lines, const std::vector<Segment>& expected) {
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(lines[i].start[k], expected[i].a[k], 1e-5f) << "line " << i << " start " << k;
            EXPECT_NEAR(lines[i].end[k], expected[i].b[k], 1e-5f) << "line " << i << " end " << k;
        }
    }
}

class DebugShapesTest : public ::testing::Test {
protected:
    engine::HeadlessHost host;
    // Refers into the engine owned by host, so host has to stay declared above it.
    engine::DebugLines& lines = host.GetEngine().GetModule<engine::DebugLines>();
};

TEST_F(DebugShapesTest, BoxAndCrossOutlineTheirExtents) {
    const engine::Color red(1, 0, 0);
    // The centre is (1, 2) and the size (4, 2), so the box spans x from -1 to 3 and y from 1 to 3,
    // drawn from the lower left corner counter-clockwise.
    DebugExt::DrawBox2D(lines, {1, 2}, {4, 2}, red);
    ExpectLines(lines.Lines(), {{{-1, 1, 0}, {3, 1, 0}}, {{3, 1, 0}, {3, 3, 0}}, {{3, 3, 0}, {-1, 3, 0}},
                                {{-1, 3, 0}, {-1, 1, 0}}});
    EXPECT_EQ(lines.Lines()[0].color, red);

    // Lines pile up until cleared, and the next check expects just the cross.
    lines.Clear();
    // The size is the reach of an arm from the centre: 0.5 around 1 gives 0.5 to 1.5, horizontal
    // line first.
    DebugExt::DarwCross(lines, {1, 1}, 0.5f, red);
    ExpectLines(lines.Lines(), {{{0.5f, 1, 0}, {1.5f, 1, 0}}, {{1, 0.5f, 0}, {1, 1.5f, 0}}});
}

TEST_F(DebugShapesTest, CircleIsThirtyChordsTurningFromPlusY) {
    // Start and end are fractions of a full turn, not angles, so 0.25 leads from (0, 2) to (-2,
    // 0).
    DebugExt::DrawCircleSegment(lines, {0, 0}, 2, 0, 0.25f, engine::Color::White());
    ExpectLines(lines.Lines(), {{{0, 2, 0}, {-2, 0, 0}}}); // a quarter turn counter-clockwise

    lines.Clear();
    DebugExt::DrawCircle(lines, {1, -1}, 1, engine::Color::White());
    ASSERT_EQ(lines.Lines().size(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        const engine::DebugLine& l = lines.Lines()[i];
        EXPECT_NEAR(std::hypot(l.start.x - 1, l.start.y + 1), 1, 1e-5f);
        EXPECT_EQ(l.start.z, 0);
        if (i > 0) {
            // Exact equality, unlike the tolerance used for the radius: a chord must start at the
            // very point where the previous one ended.
            EXPECT_EQ(l.start, lines.Lines()[i - 1].end) << "chords join up";
        }
    }
    EXPECT_NEAR(lines.Lines().back().end.x, 1, 1e-5f);
    EXPECT_NEAR(lines.Lines().back().end.y, 0, 1e-5f) << "closed at the top";
}

TEST_F(DebugShapesTest, GizmoBoxDrawsFourCornerLinesInItsColourAndRestoresTheColour) {
    const engine::Color previous(0.5f, 0.5f, 0.5f), blue(0, 0, 1);
    // A grey that differs from the blue of the box, so a colour left behind by DrawBox would show
    // in the last check.
    lines.SetGizmoColor(previous);
    GizmosExt::DrawBox(lines, {0, 0, 0}, {2, 4, 6}, blue);
    // Half of the size (2, 4, 6) on either side of the origin gives these corners.
    const Vector3 min{-1, -2, -3}, max{1, 2, 3}, top{-1, 2, 3}, bottom{1, -2, -3};
    ExpectLines(lines.Lines(), {{top, max}, {top, min}, {bottom, min}, {bottom, max}});
    for (const engine::DebugLine& l : lines.Lines()) {
        EXPECT_EQ(l.color, blue);
        EXPECT_EQ(l.channel, engine::DebugLineChannel::Gizmo);
    }
    EXPECT_EQ(lines.GizmoColor(), previous);
}

} // namespace
} // namespace Velmora
