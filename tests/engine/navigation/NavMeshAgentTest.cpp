/*
 * Walks a navigation agent over a small field with a wall and checks where it ends up, how it
 * moves and what it says about its path. SetUp builds the field and places the agent at (0, 0, -5)
 * before each test. A test then sets a destination, lets simulated time pass and compares
 * positions within a tolerance, as steering does not end on exact coordinates. The table at the
 * end covers path statuses on a field with extra walls.
 */
#include "NavTestSupport.h"

namespace navtest {
namespace {

using engine::NavMeshPathStatus;
using engine::Vector3;

class NavMeshAgentTest : public NavField {
protected:
    void SetUp() override {
        // The mesh has to exist before the agent is created, so that the agent has something to
        // stand on.
        BuildField();
        agent = &Agent({0, 0, -5});
    }
    Vector3 Where() const { return agent->GetTransform().Position(); }
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, WalksAroundTheWallToItsDestinationAndReportsItsCorners) {
    ASSERT_TRUE(mesh.IsBuilt());
    ASSERT_TRUE(agent->IsOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_EQ(agent->PathStatus(), NavMeshPathStatus::PathComplete);

    engine::NavMeshPath path = agent->Path();
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the wall";
    EXPECT_NEAR(path.corners.front().z, -5, 0.2f);
    EXPECT_NEAR(path.corners.back().z, 5, 0.2f);
    bool goesAround = false;
    for (const Vector3& c : path.corners) goesAround = goesAround || std::fabs(c.x) > 4.2f;
    EXPECT_TRUE(goesAround) << "a corner passes the wall's end, widened by the agent's radius";
    // The straight distance from z -5 to z 5 is 10, so a length above 10.5 confirms the detour.
    EXPECT_GT(path.Length(), 10.5f);

    WalkFor(8);
    EXPECT_LT(engine::math::Distance(Where(), {0, 0, 5}), 0.2f);
    EXPECT_NEAR(Where().y, 0, 0.06f) << "on the ground";
    EXPECT_LT(engine::math::Magnitude(agent->Velocity()), 0.3f);
}

TEST_F(NavMeshAgentTest, KeepsToItsSpeedAccelerationAndTurningSpeed) {
    agent->speed = 2;
    agent->acceleration = 4;
    agent->angularSpeed = 90;
    // Speed, acceleration and turning speed are plain fields changed after the agent was set up;
    // this call makes it take them over.
    agent->ParametersChanged();
    agent->SetDestination({-8, 0, -5}); // straight ahead along -x
    host.Step();
    // One step lasts 0.02 s, so at an acceleration of 4 the speed can be at most 0.08 after it;
    // the rest is rounding room.
    EXPECT_LE(engine::math::Magnitude(agent->Velocity()), 4 * 0.02f + 1e-3f) << "starts at the acceleration";
    float fastest = 0;
    // 100 steps are 2 s. Reaching speed 2 at an acceleration of 4 takes 0.5 s, so there is time
    // for both top speed and the full turn.
    for (int i = 0; i < 100; ++i) {
        host.Step();
        fastest = std::max(fastest, engine::math::Magnitude(agent->Velocity()));
    }
    EXPECT_LE(fastest, 2.01f);
    EXPECT_GT(fastest, 1.9f);
    // It faced +z at the start; a 90 degree turn at 90 degrees a second takes a second.
    EXPECT_LT(engine::math::Angle(agent->GetTransform().Forward(), {-1, 0, 0}), 2.0f);
}

TEST_F(NavMeshAgentTest, StopsAtItsStoppingDistance) {
    agent->stoppingDistance = 2;
    agent->SetDestination({-8, 0, -5});
    WalkFor(6);
    // The trip is 8 units long and should end about 2 short. The lower limit catches an agent that
    // walks on, the upper one an agent that halts early.
    float left = engine::math::Distance(Where(), {-8, 0, -5});
    EXPECT_GT(left, 1.5f);
    EXPECT_LT(left, 2.1f);
    EXPECT_TRUE(agent->HasPath());
}

TEST_F(NavMeshAgentTest, StoppedAgentStaysUntilGivenADestinationAgain) {
    agent->SetDestination({-8, 0, -5});
    WalkFor(0.5);
    agent->SetStopped(true);
    agent->ResetPath();
    // A stopped agent slows down instead of halting on the spot, so its resting place is taken
    // after this second.
    WalkFor(1); // brakes
    Vector3 held = Where();
    WalkFor(1);
    EXPECT_LT(engine::math::Distance(Where(), held), 1e-3f);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(agent->Path().corners.empty());

    EXPECT_TRUE(agent->SetDestination({-8, 0, -5}));
    EXPECT_FALSE(agent->IsStopped()) << "a new destination resumes the agent";
    WalkFor(5);
    EXPECT_LT(engine::math::Distance(Where(), {-8, 0, -5}), 0.2f);
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesItsObjectAlone) {
    agent->SetDestination({-8, 0, -5});
    WalkFor(0.5);
    agent->SetEnabled(false);
    // Disabling clears the velocity at once, with no braking.
    EXPECT_EQ(agent->Velocity(), Vector3(0));
    agent->GetTransform().SetPosition({5, 3, 5}); // a ragdoll carried it off
    WalkFor(1);
    EXPECT_EQ(Where(), Vector3(5, 3, 5));

    agent->SetEnabled(true);
    EXPECT_TRUE(agent->IsOnNavMesh());
    EXPECT_NEAR(Where().y, 0, 0.06f) << "rejoins the mesh below where it stands";
    EXPECT_NEAR(Where().x, 5, 0.1f);
}

TEST_F(NavMeshAgentTest, MovingItsObjectByHandPutsTheAgentThere) {
    agent->GetTransform().SetPosition({6, 0, 6});
    // The agent notices the moved transform during a step, so one must run before the position is
    // checked.
    host.Step();
    EXPECT_NEAR(Where().x, 6, 0.1f);
    agent->SetDestination({6, 0, 8});
    WalkFor(3);
    EXPECT_LT(engine::math::Distance(Where(), {6, 0, 8}), 0.2f);
}

struct DestinationCase {
    const char* name;
    Vector3 destination;
    bool accepted;
    NavMeshPathStatus status;
};

class NavMeshDestinationTest : public NavMeshAgentTest, public ::testing::WithParamInterface<DestinationCase> {};

TEST_P(NavMeshDestinationTest, ReportsThePathStatus) {
    // A walled-in pen in a corner of the field cannot be reached.
    Box("PenN", {7, 1, 9.5f}, {6, 2, 1});
    Box("PenS", {7, 1, 4.5f}, {6, 2, 1});
    Box("PenW", {4.5f, 1, 7}, {1, 2, 6});
    // The mesh was built in SetUp without the pen, and new boxes do not count until it is built
    // again.
    surface->BuildNavMesh();
    ASSERT_TRUE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->SetDestination(GetParam().destination), GetParam().accepted);
    EXPECT_EQ(agent->PathStatus(), GetParam().status);
}

// Acceptance and status differ: a point inside the pen is on the mesh but cut off, so it is
// accepted with a partial path, while a point 60 units away has no mesh near it and is refused.
INSTANTIATE_TEST_SUITE_P(
    Nav, NavMeshDestinationTest,
    ::testing::Values(DestinationCase{"Reachable", {-6, 0, 6}, true, NavMeshPathStatus::PathComplete},
                      DestinationCase{"InsideThePen", {7, 0, 7}, true, NavMeshPathStatus::PathPartial},
                      DestinationCase{"FarFromTheMesh", {0, 0, 60}, false, NavMeshPathStatus::PathInvalid}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace navtest
