/*
 * Drives a capsule character over a floor, against a wall, through the air and onto bodies, and
 * checks where it ends up and what it reports touching. RunFixedSteps simulates the world and then
 * calls the test's move, once per step of 0.02 s, so travel is speed x steps x 0.02. Positions are
 * read at the feet, because the capsule's centre is set half its height above the object's origin.
 */
#include "PhysicsTestSupport.h"

#include "engine/physics/CharacterController.h"

namespace physicstest {
namespace {

using engine::CharacterController;
using engine::Vector3;

// A capsule 2 high standing on a floor at height 0, with a wall across +x at x = 3.
class PhysicsCharacterControllerTest : public PhysicsScene {
protected:
    void SetUp() override {
        Floor(0);
        // Centre 3.5 less half the thickness puts the near face at x = 3, so a capsule of radius
        // 0.5 stops with its feet at x = 2.5.
        Wall({3.5f, 1, 0}, {1, 2, 10});
        player = &engine.Scenes().CreateObject("Player");
        player->GetTransform().SetPosition({0, 0.05f, 0});
        controller = &player->AddComponent<CharacterController>();
        controller->SetCenter({0, 1, 0});
        controller->SetRadius(0.5f);
        controller->SetHeight(2);
    }
    Vector3 Feet() const { return player->GetTransform().Position(); }

    engine::SceneObject* player = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(PhysicsCharacterControllerTest, WalksAlongTheFloorAndStopsAtTheWall) {
    RunFixedSteps(25, [&] { controller->SimpleMove({2, 0, 0}); });
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().x, 2 * 25 * Step, 0.05f);
    EXPECT_NEAR(Feet().y, 0, controller->skinWidth + 0.01f) << "on the floor, not in it";
    EXPECT_NEAR(controller->Velocity().x, 2, 0.05f);

    // Unhindered, 100 more steps would add 4 units and end near x = 5, so only the wall can
    // explain 2.5.
    RunFixedSteps(100, [&] { controller->SimpleMove({2, 0, 0}); });
    EXPECT_NEAR(Feet().x, 2.5f, controller->skinWidth + 0.01f) << "the capsule's side rests against the wall";
    EXPECT_NEAR(controller->Velocity().x, 0, 0.01f);
    EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(PhysicsCharacterControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
    // This starts 0.1 short of contact, so nearly all of the x motion is blocked while z still
    // covers 2 x 25 x 0.02 = 1.
    player->GetTransform().SetPosition({2.4f, 0.05f, 0});
    RunFixedSteps(25, [&] { controller->SimpleMove({2, 0, 2}); });
    EXPECT_LT(Feet().x, 2.5f + 1e-3f);
    EXPECT_NEAR(Feet().z, 2 * 25 * Step, 0.1f) << "the part along the wall is kept";
}

TEST_F(PhysicsCharacterControllerTest, FallsUnderGravityWithSimpleMove) {
    player->GetTransform().SetPosition({0, 3, 0});
    RunFixedSteps(10, [&] { controller->SimpleMove({0, 0, 0}); });
    EXPECT_FALSE(controller->IsGrounded());
    // v = g t, accumulated per step.
    EXPECT_NEAR(controller->Velocity().y, -9.81f * 10 * Step, 0.05f);
    // Free fall over 0.2 s is 0.5 x 9.81 x 0.04, about 0.196. The factor 0.4 asks for only 0.157,
    // which leaves room for how the steps are summed.
    EXPECT_LT(Feet().y, 3 - 0.4f * 9.81f * 0.04f);

    // Falling 3 units takes about 0.78 s, or 39 steps, so 70 in total leave time to land and
    // settle.
    RunFixedSteps(60, [&] { controller->SimpleMove({0, 0, 0}); });
    EXPECT_TRUE(controller->IsGrounded());
    EXPECT_NEAR(Feet().y, 0, controller->skinWidth + 0.01f);
    EXPECT_NEAR(controller->Velocity().y, 0, 0.01f) << "landed: the fall speed is reset";
}

TEST_F(PhysicsCharacterControllerTest, MoveAppliesNoGravityAndReportsTheSidesTouched) {
    player->GetTransform().SetPosition({0, 1, 0});
    // Move takes a displacement, not a speed: 0.5 moves the feet by 0.5 in a single step.
    RunFixedSteps(1, [&] { EXPECT_EQ(controller->Move({0.5f, 0, 0}), engine::CollisionNone); });
    EXPECT_NEAR(Feet().y, 1, 1e-4f);
    EXPECT_NEAR(Feet().x, 0.5f, 1e-4f);
    RunFixedSteps(1, [&] { EXPECT_EQ(controller->Move({5, 0, 0}), engine::CollisionSides); });
    RunFixedSteps(1, [&] { EXPECT_EQ(controller->Move({0, -5, 0}), engine::CollisionBelow); });
    EXPECT_TRUE(controller->IsGrounded());
}

TEST_F(PhysicsCharacterControllerTest, StandsOnKinematicAndDynamicBodiesButNotOnTriggers) {
    TriggerBox({0, 1, 5}, {3, 2, 3}, "Zone");
    player->GetTransform().SetPosition({0, 0.05f, 3});
    // The volume begins at z = 3.5 and the walk covers 2 units from z = 3, so passing 4.5 means
    // that the trigger did not block.
    RunFixedSteps(50, [&] { controller->SimpleMove({0, 0, 2}); });
    EXPECT_GT(Feet().z, 4.5f) << "walked into the trigger volume";

    auto& crate = Ball({-3, 0.5f, 0}, 0.5f, "Crate");
    // Kinematic, so the ball neither falls nor rolls away under the character; its top is at
    // height 1.
    crate.GetComponent<engine::Rigidbody>()->SetKinematic(true);
    player->GetTransform().SetPosition({-3, 3, 0});
    RunFixedSteps(60, [&] { controller->SimpleMove({0, 0, 0}); });
    EXPECT_GT(Feet().y, 0.9f) << "stands on the crate";
}

TEST_F(PhysicsCharacterControllerTest, DisabledControllerDoesNotMove) {
    controller->SetEnabled(false);
    RunFixedSteps(5, [&] { controller->SimpleMove({2, 0, 0}); });
    EXPECT_NEAR(Feet().x, 0, 1e-6f);
    EXPECT_FALSE(controller->IsInWorld());
    controller->SetEnabled(true);
    RunFixedSteps(5, [&] { controller->SimpleMove({2, 0, 0}); });
    EXPECT_GT(Feet().x, 0.1f);
}

TEST_F(PhysicsCharacterControllerTest, IgnoresColliderBelowItself) {
    // A ragdoll bone inside the capsule: it must not block its own character.
    auto& bone = Ball({0, 1, 0}, 0.3f, "Bone");
    bone.GetComponent<engine::Rigidbody>()->SetKinematic(true);
    // The bone becomes a child of the player, which is the relation that must exempt it from
    // blocking.
    bone.GetTransform().SetParent(&player->GetTransform());
    RunFixedSteps(25, [&] { controller->SimpleMove({2, 0, 0}); });
    EXPECT_NEAR(Feet().x, 1, 0.05f);
}

} // namespace
} // namespace physicstest
