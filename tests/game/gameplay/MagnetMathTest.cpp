// The magnets' launch formulas: the launch speed really carries a ball to the target, the elevation
// and release distance move between their bounds.

#include <gtest/gtest.h>

#include <cmath>

#include "game/gameplay/magnets/MagnetMath.h"

namespace {

using namespace Velmora;

TEST(MagnetMathTest, TheLaunchSpeedCarriesAProjectileTheDistanceAtThatElevation) {
    const float g = -9.81f;
    for (float degrees : {20.0f, 45.0f, 62.0f}) {
        for (float distance : {1.0f, 5.0f, 12.0f}) {
            const float v = MagnetMath::LaunchSpeed(distance, degrees, g);
            const engine::Vector3 launch = MagnetMath::LocalLaunch(degrees, v, 1);
            // Flight time to come back to the launch height, and the ground covered meanwhile.
            const float t = 2 * launch.y / -g;
            EXPECT_NEAR(launch.z * t, distance, 1e-3f * distance) << degrees << "° over " << distance;
        }
    }
}

TEST(MagnetMathTest, TheElevationRunsFromTheFarAngleToTheNearAngle) {
    EXPECT_FLOAT_EQ(MagnetMath::Closeness(0, 15), 1);
    EXPECT_FLOAT_EQ(MagnetMath::Closeness(7.5f, 15), 0.5f);
    EXPECT_FLOAT_EQ(MagnetMath::Closeness(20, 15), 0);
    EXPECT_FLOAT_EQ(MagnetMath::Elevation(40, 60, 0), 40);
    EXPECT_FLOAT_EQ(MagnetMath::Elevation(40, 60, 0.5f), 50);
    EXPECT_FLOAT_EQ(MagnetMath::Elevation(40, 60, 1), 60);
}

TEST(MagnetMathTest, ABallStraightAlongZIsReleasedFarthestOut) {
    struct Case {
        float approach;
        float release;
    } cases[] = {{0, 1.5f}, {15, 1.0f}, {30, 0.5f}, {60, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MagnetMath::ReleaseDistance(0.5f, 1.5f, 30, c.approach), c.release) << c.approach;
    EXPECT_FLOAT_EQ(MagnetMath::AngleToZ(0, 3), 0);
    EXPECT_FLOAT_EQ(MagnetMath::AngleToZ(3, 0), 90);
    EXPECT_FLOAT_EQ(MagnetMath::AngleToZ(0, 0), 0);
}

} // namespace
