// Bodies and colliders leaving the world in any order (a scene teardown, objects switched off):
// whatever stays keeps simulating and reporting contacts, and what comes back joins again.

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsTestSupport.h"

namespace physicstest {
namespace {

using engine::SceneObject;
using engine::Vector3;

// One order of departure; balls not listed stay in the world for the whole test.
struct LeaveOrder {
    const char* name;
    std::vector<int> leaving; // indices of the balls switched off, in this order
};

class PhysicsWorldMembershipTest : public PhysicsScene, public ::testing::WithParamInterface<LeaveOrder> {};

TEST_P(PhysicsWorldMembershipTest, WhatStaysSimulatesAndWhatReturnsJoinsAgain) {
    constexpr int Balls = 6;
    Floor(0);
    // The lane covers heights 0 to 1 and all the balls' x positions, so a ball starting at height
    // 3 enters it only by falling.
    auto& volume = TriggerBox({0, 0.5f, 0}, {30, 1, 2}, "Lane");
    auto& recorder = volume.AddComponent<ContactRecorder>();
    std::vector<SceneObject*> balls;
    // The balls stand at x = -5, -3, -1, 1, 3 and 5, two apart with radius 0.5, so they fall
    // without touching.
    for (int i = 0; i < Balls; ++i)
        balls.push_back(&Ball({static_cast<float>(i * 2 - 5), 3, 0}, 0.5f, "Ball" + std::to_string(i)));
    Simulate();
    ASSERT_EQ(world.BodyCount(), static_cast<std::size_t>(Balls));
    // Also counts the colliders of the floor and the lane, so the checks below work with
    // differences from it.
    const std::size_t colliders = world.ColliderCount();

    std::vector<bool> left(Balls, false);
    for (int i : GetParam().leaving) {
        balls[static_cast<std::size_t>(i)]->SetActive(false);
        left[static_cast<std::size_t>(i)] = true;
    }
    const std::size_t gone = GetParam().leaving.size();
    EXPECT_EQ(world.BodyCount(), Balls - gone);
    EXPECT_EQ(world.ColliderCount(), colliders - gone);

    // Taken before the long run, with the chosen balls already out, as the heights they must keep.
    std::vector<float> heights;
    for (SceneObject* ball : balls) heights.push_back(ball->GetTransform().Position().y);
    // Empties the log so that the names found below come from the next 150 steps.
    recorder.Take();
    Simulate(150);
    std::vector<std::string> entered = recorder.Take();
    for (int i = 0; i < Balls; ++i) {
        SCOPED_TRACE(balls[static_cast<std::size_t>(i)]->Name());
        float y = balls[static_cast<std::size_t>(i)]->GetTransform().Position().y;
        if (left[static_cast<std::size_t>(i)]) {
            // Exact comparison: nothing may write to the transform of a ball outside the world.
            EXPECT_EQ(y, heights[static_cast<std::size_t>(i)]) << "out of the world: not moved";
        } else {
            EXPECT_NEAR(y, 0.5f, 0.05f) << "still simulated: rests on the floor";
            EXPECT_NE(std::find(entered.begin(), entered.end(), "Enter:" + balls[static_cast<std::size_t>(i)]->Name()),
                      entered.end())
                << "still seen by the trigger";
        }
    }

    // Balls return in the order they left, not in reverse, so each may rejoin a world arranged
    // differently from the one it left.
    for (int i : GetParam().leaving) balls[static_cast<std::size_t>(i)]->SetActive(true);
    EXPECT_EQ(world.BodyCount(), static_cast<std::size_t>(Balls));
    EXPECT_EQ(world.ColliderCount(), colliders);
    // The returning balls fall from where they were held, while the others must stay at rest.
    Simulate(150);
    for (SceneObject* ball : balls) EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.05f) << ball->Name();
}

// The orders keep the last ball, the first one, both ends or a scattered few; the final one
// empties the world of bodies, so the expected count is 6 - 6 = 0.
INSTANTIATE_TEST_SUITE_P(Orders, PhysicsWorldMembershipTest,
                         ::testing::Values(LeaveOrder{"FirstToLast", {0, 1, 2, 3, 4}},
                                           LeaveOrder{"LastToFirst", {5, 4, 3, 2, 1}},
                                           LeaveOrder{"Middle", {2, 3}},
                                           LeaveOrder{"Alternate", {4, 0, 2}},
                                           LeaveOrder{"Everything", {3, 0, 5, 1, 4, 2}}),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace physicstest
