/*
 * Checks that a walkable mesh is built from a scene's box colliders and that agents find and
 * follow it. Each test places its boxes first and adds the surface component last, because the
 * mesh is expected right away, with no frame run in between. The tests then ask the shared mesh
 * directly or through an agent. A test that skips BuildField supplies its own boxes and surface.
 */
#include "NavTestSupport.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"

namespace navtest {
namespace {

using engine::Vector3;

class NavMeshSurfaceTest : public NavField {};

TEST_F(NavMeshSurfaceTest, BuildsWhenTheLevelLoadsAndClearsWhenItGoes) {
    BuildField();
    ASSERT_TRUE(mesh.IsBuilt());
    Vector3 onMesh;
    EXPECT_TRUE(mesh.SamplePosition({3, 0.3f, 3}, 1, onMesh));
    EXPECT_NEAR(onMesh.y, 0, 0.06f);
    // The wall is 1 thick, so the nearest floor edge is 0.5 away, outside the 0.4 search radius.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 0.4f, onMesh)) << "under the wall there is no mesh";
    EXPECT_FALSE(mesh.SamplePosition({0, 2.1f, 0}, 0.4f, onMesh)) << "the wall's top is beyond the climb";

    surface->GetSceneObject().SetActive(false);
    EXPECT_FALSE(mesh.IsBuilt());
}

TEST_F(NavMeshSurfaceTest, MovingBodiesAndTriggersAreNotWalkableGeometry) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& crate = Box("Crate", {3, 0.5f, 3}, {2, 1, 2});
    // The crate covers x from 2 to 4, so as static geometry it would leave no mesh within 0.2 of
    // its centre.
    crate.AddComponent<engine::Rigidbody>().SetKinematic(true);
    Box("Zone", {-3, 1, -3}, {2, 2, 2}).GetComponent<engine::BoxCollider>()->SetTrigger(true);
    surface = &engine.Scenes().CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
    Vector3 onMesh;
    EXPECT_TRUE(mesh.SamplePosition({3, 0, 3}, 0.2f, onMesh)) << "under the bumper";
    EXPECT_TRUE(mesh.SamplePosition({-3, 0, -3}, 0.2f, onMesh)) << "inside the trigger volume";
}

TEST_F(NavMeshSurfaceTest, NothingWalkableIsReportedWithTheSurfaceName) {
    engine::ScopedLogCapture capture;
    Box("Wall", {0, 1, 0}, {0.5f, 2, 0.5f}); // no floor, and the top is too small to stand on
    surface = &engine.Scenes().CreateObject("LevelMesh").AddComponent<engine::NavMeshSurface>();
    EXPECT_FALSE(mesh.IsBuilt());
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "NavMeshSurface on 'LevelMesh'"));
    auto& agent = Agent({0, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
}

TEST_F(NavMeshSurfaceTest, AgentsJoinAMeshBuiltAfterThem) {
    // The agent exists before any mesh does; it has to join during BuildField, since no frame runs
    // here.
    auto& agent = Agent({-5, 0, -5});
    EXPECT_FALSE(agent.IsOnNavMesh());
    BuildField();
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({5, 0, 5}));
}

TEST_F(NavMeshSurfaceTest, FollowsTheFloorHeight) {
    Box("Floor", {0, 1.5f, 0}, {20, 1, 20}); // top at 2
    surface = &engine.Scenes().CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
    auto& agent = Agent({0, 0, 0});
    // Added to the floor top: 2 + 0.5 gives the expected height of 2.5.
    agent.baseOffset = 0.5f;
    agent.SetDestination({4, 2, 0});
    host.RunFor(3);
    EXPECT_NEAR(agent.GetTransform().Position().y, 2.5f, 0.06f);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4, 0.2f);
}

} // namespace
} // namespace navtest
