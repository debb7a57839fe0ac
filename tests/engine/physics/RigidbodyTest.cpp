/*
 * Steps rigid bodies with explicit Simulate calls and compares the pose in the transform and the
 * velocity in the body with values worked out by hand. A test places balls through the fixture's
 * helpers, fetches the Rigidbody a ball carries, changes some state and steps; transforms are read
 * afterwards because a step writes its result there. The expected numbers use the fixed Step,
 * which comes to 0.02 s in the nested-body test (25 steps for half a second). They hold only while
 * nothing but Simulate advances the world, which the last test checks.
 */
#include <cmath>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;

class PhysicsRigidbodyTest : public PhysicsScene {};

TEST_F(PhysicsRigidbodyTest, BallFallsAndComesToRestOnTheFloor) {
    Floor(0);
    auto& ball = Ball({0, 3, 0}, 0.5f);
    auto& body = *ball.GetComponent<Rigidbody>();

    // Ten steps are 0.2 s of free fall, so the speed is about 9.81 * 0.2 = 1.96 downwards, well
    // past the bound of 1.
    Simulate(10);
    EXPECT_LT(ball.GetTransform().Position().y, 3.0f) << "the pose is written back to the transform";
    EXPECT_LT(body.Velocity().y, -1.0f);

    // The drop of 2.5 units takes about 0.7 s; the rest of these 5 s lets the ball settle and fall
    // asleep. It rests with its centre one radius above the floor.
    Simulate(250);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_LT(engine::math::Magnitude(body.Velocity()), 0.05f);
    EXPECT_TRUE(body.IsSleeping());
}

TEST_F(PhysicsRigidbodyTest, SleepingBodySetInMotionMoves) {
    Floor(0);
    auto& ball = Ball({0, 0.5f, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    Simulate(200);
    // An assertion, because the wake-up below proves nothing if the body never slept.
    ASSERT_TRUE(body.IsSleeping());

    // Setting a velocity has to wake the body. Ten steps at 2 units per second cover at most 0.4,
    // so the bound of 0.2 leaves room for losses on the floor.
    body.SetVelocity({2, 0, 0});
    Simulate(10);
    EXPECT_GT(ball.GetTransform().Position().x, 0.2f);
}

TEST_F(PhysicsRigidbodyTest, VelocityChangeGivesTheExactVelocity) {
    auto& ball = Ball({0, 5, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // A mass other than 1 shows that this mode ignores it: dividing by 7 would give 3/7 along x.
    body.SetMass(7);

    body.AddForce({3, 1, -4}, ForceMode::VelocityChange);
    EXPECT_EQ(body.Velocity(), Vector3(3, 1, -4)) << "a velocity change applies at once";
    Simulate(5);
    EXPECT_EQ(body.Velocity(), Vector3(3, 1, -4)) << "no drag, no gravity: kept exactly";
    EXPECT_NEAR(ball.GetTransform().Position().x, 3 * 5 * Step, 1e-4f);
}

struct ForceCase {
    ForceMode mode;
    Vector3 expected; // velocity after one step of a (10, 0, 0) push on a 2 kg body
};

class PhysicsForceModeTest : public PhysicsScene, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(PhysicsForceModeTest, ChangesVelocityByItsRule) {
    auto& body = *Ball({0, 5, 0}).GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(2);
    body.AddForce({10, 0, 0}, GetParam().mode);
    Simulate(1);
    EXPECT_NEAR(body.Velocity().x, GetParam().expected.x, 1e-4f);
    // A force kept for a second step would show here: the Force case would read 0.2 instead of
    // 0.1.
    Simulate(1);
    EXPECT_NEAR(body.Velocity().x, GetParam().expected.x, 1e-4f) << "a push acts once, not every step";
}

// With a step of 0.02 s the expected speeds are 0.1, 0.2, 5 and 10. Mass divides only Force and
// Impulse, and the step length scales only Force and Acceleration.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, {10 / 2.0f * Step, 0, 0}},
                                           ForceCase{ForceMode::Acceleration, {10 * Step, 0, 0}},
                                           ForceCase{ForceMode::Impulse, {10 / 2.0f, 0, 0}},
                                           ForceCase{ForceMode::VelocityChange, {10, 0, 0}}));

TEST_F(PhysicsRigidbodyTest, RadiusChangedAtRunTimeReshapesTheBody) {
    Floor(0);
    auto& ball = Ball({0, 0.5f, 0}, 0.5f);
    auto& body = *ball.GetComponent<Rigidbody>();
    Simulate(20);
    body.SetVelocity({1, 0, 0});
    // The radius changes with no step in between, so the check that follows sees the effect of the
    // reshaping alone.
    ball.GetComponent<engine::SphereCollider>()->SetRadius(0.2f);
    EXPECT_NEAR(body.Velocity().x, 1, 1e-5f) << "the body keeps its motion";
    Simulate(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.2f, 0.03f) << "settles on the smaller sphere";
    // Growing from 0.2 to 0.8 in place leaves the sphere's lowest point 0.6 below the floor, so
    // the contact has to lift it.
    ball.GetComponent<engine::SphereCollider>()->SetRadius(0.8f);
    Simulate(60);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.8f, 0.03f) << "pushed up out of the floor";
}

TEST_F(PhysicsRigidbodyTest, GravityFlagAndWorldGravity) {
    auto& free = *Ball({0, 5, 0}, 0.5f, "Free").GetComponent<Rigidbody>();
    auto& floating = *Ball({5, 5, 0}, 0.5f, "Floating").GetComponent<Rigidbody>();
    floating.SetUseGravity(false);
    // Gravity is set after both bodies have joined, so it must reach existing ones. The free ball
    // gains -20 * 0.2 = -4.
    world.SetGravity({0, -20, 0});
    Simulate(10);
    EXPECT_NEAR(free.Velocity().y, -20 * 10 * Step, 1e-3f);
    EXPECT_EQ(floating.Velocity(), Vector3(0));
}

TEST_F(PhysicsRigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
    Floor(0);
    auto& pusher = Ball({-2, 0.5f, 0}, 0.5f, "Pusher");
    auto& pusherBody = *pusher.GetComponent<Rigidbody>();
    pusherBody.SetKinematic(true);
    auto& ball = Ball({0, 0.5f, 0});
    Simulate(5);

    for (int i = 0; i < 40; ++i) {
        // The move comes before its step, which turns the displacement into a velocity: 0.05 /
        // 0.02 = 2.5. Forty moves take the pusher from -2 to 0, where the ball began.
        pusher.GetTransform().Translate({0.05f, 0, 0}, true);
        Simulate(1);
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0.0f, 1e-4f) << "nothing moves a kinematic body";
    EXPECT_NEAR(pusherBody.Velocity().x, 0.05f / Step, 1e-2f) << "its velocity is that of its motion";
    EXPECT_GT(ball.GetTransform().Position().x, 0.8f) << "the dynamic ball was pushed aside";
}

TEST_F(PhysicsRigidbodyTest, SwitchingBetweenKinematicAndDynamic) {
    Floor(0);
    auto& ball = Ball({0, 3, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetKinematic(true);
    Simulate(20);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 3.0f) << "kinematic: gravity does not act";

    body.SetKinematic(false);
    // In 20 steps (0.4 s) the ball travels 0.4 along z and falls about 0.8 from height 3, which
    // clears both bounds.
    body.SetVelocity({0, 0, 1});
    Simulate(20);
    EXPECT_LT(ball.GetTransform().Position().y, 2.5f) << "dynamic again: it falls";
    EXPECT_GT(ball.GetTransform().Position().z, 0.3f) << "with the velocity given before the switch";

    // Read before the switch: the ball is still falling here, and becoming kinematic must stop it
    // at this height.
    float heldAt = ball.GetTransform().Position().y;
    body.SetKinematic(true);
    Simulate(20);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, heldAt);
}

TEST_F(PhysicsRigidbodyTest, MovingTheTransformOfADynamicBodyTeleportsIt) {
    auto& ball = Ball({0, 5, 0});
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({1, 0, 0});
    Simulate(1);
    // The next step must start from x = 10 and add 1 * 0.02. Taking the jump for motion would
    // instead give a speed of about 499.
    ball.GetTransform().SetPosition({10, 5, 0});
    Simulate(1);
    EXPECT_NEAR(ball.GetTransform().Position().x, 10 + Step, 1e-4f);
    EXPECT_NEAR(body.Velocity().x, 1.0f, 1e-5f) << "a teleport keeps the velocity";
}

TEST_F(PhysicsRigidbodyTest, NestedDynamicBodiesLandWhereTheSimulationPutThem) {
    auto& parent = Ball({0, 5, 0}, 0.3f, "Parent");
    auto& child = engine.Scenes().CreateObject("Child", &parent.GetTransform());
    child.GetTransform().SetPosition({2, 5, 0});
    child.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
    auto& childBody = child.AddComponent<Rigidbody>();
    childBody.SetUseGravity(false);
    Simulate(25);
    // The parent falls for 0.5 s, and 0.25 is that time squared. The tolerance takes up the
    // difference between stepwise integration and the formula.
    EXPECT_NEAR(parent.GetTransform().Position().y, 5 - 0.5f * 9.81f * 0.25f, 0.05f);
    // Writing the parent's new pose moves its child transforms too, so the child's own simulated
    // pose has to win.
    EXPECT_NEAR(child.GetTransform().Position().y, 5.0f, 1e-3f) << "the parent's fall does not drag the child";
    EXPECT_NEAR(child.GetTransform().Position().x, 2.0f, 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, StateSetWhileInactiveAppliesWhenTheBodyJoins) {
    auto& ball = Ball({0, 5, 0});
    // Switched off before the setters run, so they have to keep gravity and velocity until the
    // body joins.
    ball.SetActive(false);
    auto& body = *ball.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 2});
    EXPECT_FALSE(body.IsInWorld());
    ball.SetActive(true);
    Simulate(10);
    EXPECT_NEAR(ball.GetTransform().Position().z, 2 * 10 * Step, 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, SimulateNeverRunsByItself) {
    auto& ball = Ball({0, 5, 0});
    host.RunFrames(30);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 5.0f);
    EXPECT_EQ(world.StepCount(), 0);
}

} // namespace
} // namespace physicstest
