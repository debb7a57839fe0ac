/*
 * Runs punch and shake tweens on scene objects and checks that they swing around the start and
 * come to rest on it. Movement is sampled once per frame, which can miss the peaks, so the limits
 * on them are looser than the exact waypoints.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

class VibrationTest : public ::testing::Test, public tweentest::TweenFixture {};

TEST_F(VibrationTest, PunchSwingsOutAndBackAndEndsOnTheStart) {
    engine::Transform& t = host.GetEngine().Scenes().CreateObject("Label").GetTransform();
    t.SetLocalScale({1, 1, 1});
    auto punch = engine::tweens::PunchScale(t, {0.25f, 0.25f, 0}, 1.0f, 4, 1);
    // Four swings (4 per second for 1 s), shrinking, alternating sides.
    ASSERT_EQ(punch->Duration(), 1.0f);
    float highest = 1, lowest = 1;
    for (int i = 0; i < 9; ++i) {
        Frames(1);
        highest = std::max(highest, t.LocalScale().x);
        lowest = std::min(lowest, t.LocalScale().x);
        EXPECT_FLOAT_EQ(t.LocalScale().z, 1);
    }
    EXPECT_GT(highest, 1.15f);
    EXPECT_LT(lowest, 0.9f);
    Frames(3);
    EXPECT_FLOAT_EQ(t.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(t.LocalScale().y, 1);
    EXPECT_FALSE(punch->IsActive());
    // Waypoints are offsets from the start: the start, four swings and the end make six. The
    // second swing is 0.25 * 3 / 4 to the other side, -0.1875.
    const auto& points = punch->Waypoints();
    ASSERT_EQ(points.size(), 6u);
    EXPECT_FLOAT_EQ(points[1].x, 0.25f);
    EXPECT_FLOAT_EQ(points[2].x, -0.1875f);
}

TEST_F(VibrationTest, PunchWithLittleVibratoStillSwingsTwice) {
    engine::Transform& t = host.GetEngine().Scenes().CreateObject("Text").GetTransform();
    auto punch = engine::tweens::PunchPosition(t, {0, 1, 0}, 0.3f, 0, 0);
    Frames(1);
    // Start, two swings and end, although a vibrato of 0 was asked for.
    ASSERT_EQ(punch->Waypoints().size(), 4u);
    Frames(3);
    EXPECT_FLOAT_EQ(t.LocalPosition().y, 0);
}

TEST_F(VibrationTest, ShakeStaysWithinStrengthEndsOnTheStartAndRepeatsWithTheSeed) {
    auto run = [](std::vector<float>& samples) {
        // A fresh host for each run, so both begin from the same state and the samples can be
        // compared exactly.
        engine::HeadlessHost ownHost(tweentest::Config(), 0.05);
        engine::Transform& t = ownHost.GetEngine().Scenes().CreateObject("Body").GetTransform();
        t.SetLocalEulerAngles({0, 30, 0});
        engine::tweens::ShakeRotation(t, 1, {5, 5, 5}, 20, 90, false);
        // Nineteen steps of 0.05 s stay within the 1 s shake. The last sample, taken after it has
        // ended, is the resting angle and is left out of the maximum below.
        for (int i = 0; i < 19; ++i) {
            ownHost.Step();
            float away = engine::math::Angle(t.LocalRotation(), engine::math::Euler(0, 30, 0));
            samples.push_back(away);
        }
        ownHost.RunFrames(3);
        samples.push_back(engine::math::Angle(t.LocalRotation(), engine::math::Euler(0, 30, 0)));
    };
    std::vector<float> first, second;
    run(first);
    run(second);
    EXPECT_EQ(first, second);
    float most = 0;
    for (std::size_t i = 0; i + 1 < first.size(); ++i)
        most = std::max(most, first[i]);
    EXPECT_GT(most, 1.0f);
    // 5 degrees on each of three axes combine to about 5 * sqrt(3) = 8.66 at most.
    EXPECT_LT(most, 5 * std::sqrt(3.0f) + 0.01f);
    EXPECT_LT(first.back(), 0.05f);
}

} // namespace
