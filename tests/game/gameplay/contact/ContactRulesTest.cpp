// The pure rules of contact: the tackle's cone and close range, the dash's impulse and decay, the
// stand-up heading from the back and from the belly, the random state behaviours and the bumper
// walk's cooldown-free rules.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "game/gameplay/ragdoll/AnimatorStateBehaviours.h"
#include "game/gameplay/ragdoll/PlayerAnimationBehaviour.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/takeover/ImpactReceiver.h"
#include "game/gameplay/takeover/TakeoverRules.h"

namespace {

using namespace Velmora;
using engine::Vector2;
using engine::Vector3;

TEST(TackleRulesTest, CloseUpAnySwipeStrikesFartherOnlyWithinTheCone) {
    // minDistance 1.5, minAngle 30; the opponent lies along +z from the player.
    struct Case {
        Vector3 opponent;
        Vector2 swipe;
        bool strikes;
    } cases[] = {
        {{0, 0, 1.0f}, {0, -1}, true},    // close: straight away from it still strikes
        {{0, 0, 1.49f}, {1, 0}, true},    // close: sideways
        {{0, 0, 1.5f}, {1, 0}, false},    // at the limit the cone applies: 90 degrees off
        {{0, 0, 5}, {0, 1}, true},        // far, straight at it
        {{0, 0, 5}, {0.5f, 1}, true},     // 26.6 degrees off
        {{0, 0, 5}, {0.6f, 1}, false},    // 31 degrees off
        {{3, 0, 3}, {1, 1}, true},        // the swipe's y is the world's z
        {{3, 0, 3}, {-1, -1}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TakeoverRules::SwipeStrikes(Vector3(0), c.opponent, c.swipe, 1.5f, 30), c.strikes)
            << c.opponent.x << "," << c.opponent.z << " swipe " << c.swipe.x << "," << c.swipe.y;
}

TEST(TackleRulesTest, AngleIsZeroWithoutADirectionAndAimsAtTheOpponentsHands) {
    EXPECT_FLOAT_EQ(TakeoverRules::SwipeAngle(Vector3(0), Vector3(0, 5, 0), {1, 0}), 0); // straight above
    EXPECT_FLOAT_EQ(TakeoverRules::SwipeAngle(Vector3(0), Vector3(0, 0, 3), {0, 0}), 0);
    EXPECT_NEAR(TakeoverRules::SwipeAngle(Vector3(0), Vector3(0, 0, 3), {0, -2}), 180, 1e-3);
    const Vector3 d = TakeoverRules::StrikeDirection({1, 0, 1}, {4, 0, 5}, {0, 0, -1});
    EXPECT_FLOAT_EQ(d.x, 3);
    EXPECT_FLOAT_EQ(d.z, 3);
}

TEST(ImpactReceiverTest, ImpactIsLevelledUpwardsAndDividedByMass) {
    const Vector3 i = ImpactReceiver::ImpactOf({0, -3, 4}, 12, 3);
    EXPECT_NEAR(engine::math::Magnitude(i), 4, 1e-4);
    EXPECT_GT(i.y, 0); // a downward dash is turned upwards
    const Vector3 none = ImpactReceiver::ImpactOf(Vector3(0), 12, 3);
    EXPECT_FLOAT_EQ(engine::math::Magnitude(none), 0);
}

TEST(ImpactReceiverTest, DecaysEveryFrameAndStopsMovingAtTwoTenths) {
    Vector3 impact(4, 0, 0);
    const float dt = 1.0f / 60;
    int moving = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (ImpactReceiver::Moves(impact)) ++moving;
        impact = ImpactReceiver::Decay(impact, dt);
    }
    // 4 × (1 - 3.8/60)^n stays above 0.2 for 46 frames (n <= 45).
    EXPECT_EQ(moving, 46);
    EXPECT_GT(impact.x, 0); // it keeps decaying, never flips
    EXPECT_FALSE(ImpactReceiver::Moves({0.2f, 0, 0}));
    EXPECT_TRUE(ImpactReceiver::Moves({0.21f, 0, 0}));
    // A frame long enough to clamp the decay stops it at once.
    EXPECT_FLOAT_EQ(ImpactReceiver::Decay({4, 0, 0}, 1).x, 0);
}

TEST(GetUpHeadingTest, BellyFacesTheHeadBackFacesBetweenTheFeetLevelOnly) {
    const Vector3 root(1, 0, 1);
    struct Case {
        Vector3 head, footL, footR;
        bool back;
        Vector3 facing;
    } cases[] = {
        {{1, 0.2f, 3}, {0.8f, 0.1f, -0.5f}, {1.2f, 0.1f, -0.5f}, false, {0, 0, 1}}, // belly, head north
        {{3, 0.9f, 1}, {0, 0.1f, 1}, {0, 0.1f, 1}, false, {1, 0, 0}},            // belly, head east, raised
        {{1, 0.2f, 3}, {0.7f, 0.1f, -1}, {1.3f, 0.1f, -1}, true, {0, 0, -1}},    // back: towards the feet
        {{-1, 0.2f, 1}, {3, 0.3f, 0.5f}, {3, 0.1f, 1.5f}, true, {1, 0, 0}},      // back, feet east
    };
    for (const Case& c : cases) {
        const engine::Quaternion q =
            RagdollGetUpBehaviour::StandUpHeading(root, c.head, c.footL, c.footR, c.back, engine::math::Identity());
        const Vector3 f = q * engine::math::Forward;
        EXPECT_NEAR(f.x, c.facing.x, 1e-4);
        EXPECT_NEAR(f.y, 0, 1e-4);
        EXPECT_NEAR(f.z, c.facing.z, 1e-4);
        const Vector3 up = q * engine::math::Up;
        EXPECT_NEAR(up.y, 1, 1e-4) << "yaw only";
    }
}

TEST(GetUpHeadingTest, TargetStraightAboveKeepsTheCurrentHeading) {
    const engine::Quaternion current = engine::math::LookRotation({1, 0, 0});
    const engine::Quaternion q = RagdollGetUpBehaviour::StandUpHeading({0, 0, 0}, {0, 1, 0}, {}, {}, false, current);
    EXPECT_NEAR((q * engine::math::Forward).x, 1, 1e-4);
}

TEST(AnimationFeedTest, SpeedIsTheSquaredSpeedOverTwentyNineClamped) {
    EXPECT_FLOAT_EQ(PlayerAnimationBehaviour::SpeedParameter(0), 0);
    EXPECT_FLOAT_EQ(PlayerAnimationBehaviour::SpeedParameter(14.5f), 0.5f);
    EXPECT_FLOAT_EQ(PlayerAnimationBehaviour::SpeedParameter(100), 1);
}

TEST(StateBehavioursTest, SetRandomIntWithDontRepeatNeverRepeatsInARangeOfTwoOrMore) {
    engine::Random random(11);
    struct Case {
        int min, max;
    } cases[] = {{0, 1}, {0, 2}, {-3, 3}};
    for (const Case& c : cases) {
        SetRandomInt b;
        b.min = c.min;
        b.max = c.max;
        b.dontRepeat = true;
        int last = b.Draw(random);
        for (int i = 0; i < 200; ++i) {
            const int v = b.Draw(random);
            ASSERT_NE(v, last) << c.min << ".." << c.max;
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            last = v;
        }
    }
    SetRandomInt single;
    single.min = single.max = 4;
    single.dontRepeat = true;
    EXPECT_EQ(single.Draw(random), 4);
    EXPECT_EQ(single.Draw(random), 4);
}

TEST(StateBehavioursTest, SetRandomFloatRoundsToIntegersFromTruncatedBoundsInclusive) {
    engine::Random random(5);
    SetRandomFloat b;
    b.min = 1.7f;
    b.max = 3.9f;
    b.roundToInt = true;
    bool seen[4] = {};
    for (int i = 0; i < 300; ++i) {
        const float v = b.Draw(random);
        ASSERT_EQ(v, std::trunc(v));
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen[static_cast<int>(v)] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    b.roundToInt = false;
    for (int i = 0; i < 100; ++i) {
        const float v = b.Draw(random);
        ASSERT_GE(v, 1.7f);
        ASSERT_LE(v, 3.9f);
    }
}

TEST(StateBehavioursTest, WeightedFloatWithCooldownHoldsTheDefaultForFiveSecondsAfterAPick) {
    SetRandomWeightedFloatWithCooldown b;
    b.defaultValue = 0;
    struct Step {
        float now, drawn, expected;
    } steps[] = {
        {0, 0, 0},   // the default picked: no cooldown
        {1, 2, 2},   // a pick: cooldown until 6
        {3, 1, 0},
        {5.9f, 1, 0},
        {6, 1, 1},   // free again, another pick
        {7, 2, 0},
    };
    for (const Step& s : steps) EXPECT_FLOAT_EQ(b.Choose(s.now, s.drawn), s.expected) << s.now;
}

} // namespace
