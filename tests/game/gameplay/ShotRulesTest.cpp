// Points by throw distance, the deduction, the downward test of goals and landings, and the shot's
// upward boost.

#include <gtest/gtest.h>

#include "game/flow/levels/FieldConfig.h"
#include "game/gameplay/shooting/ShotRules.h"

namespace {

using namespace Velmora;

// A threshold itself still belongs to the band below it: exactly 5 scores 1 and exactly 9 scores
// 2, and only a distance strictly beyond the line moves up.
TEST(ShotRulesTest, PointsFollowTheDistanceBandsWithTheTripleLineScoringTwo) {
    FieldConfig field;
    field.DoublePointsThreshold = 5;
    field.TriplePointsThreshold = 9;
    struct Case {
        float distance;
        int points;
    } cases[] = {{0, 1}, {4.99f, 1}, {5, 1}, {5.01f, 2}, {8.99f, 2}, {9, 2}, {9.01f, 3}, {30, 3}};
    for (const Case& c : cases) EXPECT_EQ(ShotRules::PointsForDistance(field, c.distance), c.points) << c.distance;
}

// The double line is a gate for the triple one. With the lines at 6 and 4, a throw of 5 is past
// the triple line yet scores 1, while 6.5 is past both and goes straight to 3.
TEST(ShotRulesTest, ATripleLineInsideTheDoubleLineGivesThreeBeyondTheDoubleLine) {
    FieldConfig field;
    field.DoublePointsThreshold = 6;
    field.TriplePointsThreshold = 4;
    EXPECT_EQ(ShotRules::PointsForDistance(field, 5), 1);
    EXPECT_EQ(ShotRules::PointsForDistance(field, 6.5f), 3);
}

TEST(ShotRulesTest, EveryGoalTakesAtLeastOnePoint) {
    const int cases[][2] = {{-2, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {10, 10}};
    for (const auto& c : cases) EXPECT_EQ(ShotRules::Deduction(c[0]), c[1]) << c[0];
}

// The angle is measured from (0, -1) after z is dropped, so (0, -5, 40) counts as straight down
// although it travels mostly along z.
TEST(ShotRulesTest, MovingDownMeansWithinSeventyDegreesOfStraightDownInTheXYPlane) {
    struct Case {
        engine::Vector3 velocity;
        bool down;
    } cases[] = {
        {{0, -5, 0}, true},      {{0, -5, 40}, true},   // z does not count
        {{1, -1, 0}, true},      {{-3, -1.2f, 0}, true}, // 45° and about 68°
        {{3, -1, 0}, false},     {{1, 0, 0}, false},     // about 72°, sideways
        {{0, 2, 0}, false},      {{0, 0, 5}, true},      // upwards; no x-y part at all passes
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShotRules::MovesDownward(c.velocity), c.down)
            << c.velocity.x << ", " << c.velocity.y << ", " << c.velocity.z;
}

// The modifier is the speed's place between the bounds, clamped to 0..1: (6 - 2) / (10 - 2) = 0.5,
// with 1 clamped to 0 and 40 to 1. Equal bounds would make the divisor zero, so that case has to
// give 0 even for a speed above them.
TEST(ShotRulesTest, TheUpwardBoostGrowsWithSpeedBetweenItsBounds) {
    EXPECT_EQ(ShotRules::GetSpeedModifier(5, 3, 3), 0) << "equal bounds give no boost";
    EXPECT_EQ(ShotRules::GetSpeedModifier(1, 2, 10), 0);
    EXPECT_FLOAT_EQ(ShotRules::GetSpeedModifier(6, 2, 10), 0.5f);
    EXPECT_EQ(ShotRules::GetSpeedModifier(40, 2, 10), 1);
    // |v| = 6: 6 × 0.5 × 0.5
    EXPECT_FLOAT_EQ(ShotRules::GetUpForceModifiers({0, 0, 6}, 2, 10, 0.5f), 1.5f);
}

} // namespace
