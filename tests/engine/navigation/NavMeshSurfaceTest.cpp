/*
 * Builds navigation meshes in two ways: from the colliders of level objects, through a surface
 * component, and from raw triangles passed to Build, where bad input must be refused with a logged
 * reason. A surface builds as soon as it is added, so its colliders must be complete by then,
 * while agents may exist earlier. The outcome is read by sampling points, by comparing paths, or
 * by letting an agent walk for some frames.
 */
#include "NavTestSupport.h"

#include "engine/log/Log.h"
#include "engine/physics/Rigidbody.h"

#include <array>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

namespace navtest {
namespace {

using engine::Vector3;

class NavMeshSurfaceTest : public NavField {};

TEST_F(NavMeshSurfaceTest, BuildsWhenTheLevelLoadsAndClearsWhenItGoes) {
    BuildField();
    ASSERT_TRUE(mesh.IsBuilt());
    Vector3 onMesh;
    // Starts 0.3 m above the floor and must land on it. The mesh is built from voxels, so its
    // height matches the floor only within a tolerance.
    EXPECT_TRUE(mesh.SamplePosition({3, 0.3f, 3}, 1, onMesh));
    EXPECT_NEAR(onMesh.y, 0, 0.06f);
    // The wall reaches 0.5 m from its centre line in z, so a radius of 0.4 m cannot touch the
    // floor beside it and the answer is about the wall alone.
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 0.4f, onMesh)) << "under the wall there is no mesh";
    // The wall's top is at height 2, only 0.1 m below this point, so the search would find it if
    // it were part of the mesh.
    EXPECT_FALSE(mesh.SamplePosition({0, 2.1f, 0}, 0.4f, onMesh)) << "the wall's top is beyond the climb";

    surface->GetSceneObject().SetActive(false);
    EXPECT_FALSE(mesh.IsBuilt());
}

TEST_F(NavMeshSurfaceTest, MovingBodiesAndTriggersAreNotWalkableGeometry) {
    Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto& crate = Box("Crate", {3, 0.5f, 3}, {2, 1, 2});
    // The body and the trigger flag are set before the surface is added, because the build looks
    // at the colliders at that moment.
    crate.AddComponent<engine::Rigidbody>().SetKinematic(true);
    Box("Zone", {-3, 1, -3}, {2, 2, 2}).GetComponent<engine::BoxCollider>()->SetTrigger(true);
    surface = &engine.Scenes().CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
    Vector3 onMesh;
    // The crate covers x and z from 2 to 4 and rests on the floor. Its sides are 1 m from this
    // point, so a hit within 0.2 m can only be floor beneath it.
    EXPECT_TRUE(mesh.SamplePosition({3, 0, 3}, 0.2f, onMesh)) << "under the bumper";
    EXPECT_TRUE(mesh.SamplePosition({-3, 0, -3}, 0.2f, onMesh)) << "inside the trigger volume";
}

TEST_F(NavMeshSurfaceTest, NothingWalkableIsReportedWithTheSurfaceName) {
    // Must be in place before the surface is added, since the error is logged during that call.
    engine::ScopedLogCapture capture;
    Box("Wall", {0, 1, 0}, {0.5f, 2, 0.5f}); // no floor, and the top is too small to stand on
    surface = &engine.Scenes().CreateObject("LevelMesh").AddComponent<engine::NavMeshSurface>();
    EXPECT_FALSE(mesh.IsBuilt());
    EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "NavMeshSurface on 'LevelMesh'"));
    // An agent without a mesh can still be created; it reports so and refuses a destination
    // instead of failing.
    auto& agent = Agent({0, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({1, 0, 1}));
}

// Geometry Recast cannot be handed is refused with the problem (a Basket at 3e38 once overflowed the
// voxel grid's size and crashed the build), and a later good build works.
TEST_F(NavMeshSurfaceTest, GeometryOutOfReachIsRefusedWithTheProblem) {
    const float huge = 3e38f, nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        Vector3 far;    // a fifth vertex beside the 20 x 20 floor
        int index;      // the last index of the second triangle
        float cellSize;
        const char* problem;
    };
    // For the vertex at 400, the span from -10 is 410 m, and 410 / 0.15 is about 2733 cells, over
    // the limit of 2048. The floor alone needs about 133.
    const Case cases[] = {
        {"a vertex at 3e38", {huge, huge, huge}, 2, 0.15f, "the geometry spans"},
        {"a vertex 400 m away", {400, 0, 0}, 2, 0.15f, "more than 2048 cells of 0.15 m on a side"},
        {"a vertex 1.3e37 below (found by the fuzzer)", {0, -1.3e37f, 0}, 2, 0.15f, "more than 8191 cells of 0.05 m"},
        {"no depth (found by the fuzzer)", {0, 0, 0}, 2, 100, "less than a cell of 100 m on a side"},
        {"a NaN vertex", {nan, 0, 0}, 2, 0.15f, "a vertex is not a finite position"},
        {"an index past the vertices", {0, 0, 0}, 7, 0.15f, "triangle index 7 is outside the 5 vertices"},
        {"a negative index", {0, 0, 0}, -1, 0.15f, "triangle index -1 is outside the 5 vertices"},
        {"no cell size", {0, 0, 0}, 2, 0, "cellSize 0 and cellHeight 0.05 must be positive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedLogCapture capture;
        // With a last index of 2 no triangle uses the fifth vertex, yet it still counts towards
        // the extent. Valid indices are 0 to 4, so 7 and -1 fall outside.
        const std::vector<Vector3> vertices{{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}, c.far};
        engine::NavMeshBuildSettings settings;
        settings.cellSize = c.cellSize;
        EXPECT_FALSE(mesh.Build(settings, vertices, {0, 2, 1, 0, 3, c.index}, "Level01.json"));
        EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, "Level01.json: the navigation mesh was not built"));
        EXPECT_TRUE(capture.Sink().Contains(engine::LogLevel::Error, c.problem)) << c.problem;
    }
    // The same mesh object takes a good floor after all the refusals, so a refused build leaves
    // nothing behind that blocks the next.
    EXPECT_TRUE(mesh.Build({}, {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}}, {0, 2, 1, 0, 3, 2}));
}

// A level played again builds from the same triangles; the mesh it gets must be the one built the first
// time (its tile is copied), and other triangles must not be taken for them.
TEST_F(NavMeshSurfaceTest, BuildingFromTheSameTrianglesAgainGivesTheSameMesh) {
    // Four numbers give one rectangle on the ground: x and z of one corner, then x and z of the
    // opposite one.
    auto rectangles = [](std::initializer_list<std::array<float, 4>> rects) {
        std::pair<std::vector<Vector3>, std::vector<int>> g;
        for (const auto& r : rects) {
            // Read before the new vertices go in: the second rectangle starts at 4, and its
            // indices count from there.
            const int base = static_cast<int>(g.first.size());
            g.first.insert(g.first.end(), {{r[0], 0, r[1]}, {r[2], 0, r[1]}, {r[2], 0, r[3]}, {r[0], 0, r[3]}});
            // This order makes the normals point up. For the first strip of the L the sides are
            // (20, 0, 4) and (20, 0, 0), and y of their cross product is 4 * 20 = 80. Reversed,
            // the floor would face down.
            g.second.insert(g.second.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        }
        return g;
    };
    const auto corner = rectangles({{-10, -10, 10, -6}, {6, -6, 10, 10}}); // an L: the way turns
    // Both floors have 8 vertices and 12 indices, so a check that looked only at counts or indices
    // would take one for the other.
    const auto square = rectangles({{-10, -10, 10, 0}, {-10, 0, 10, 10}}); // the same indices, other places
    auto pathOn = [&](const std::pair<std::vector<Vector3>, std::vector<int>>& g) {
        EXPECT_TRUE(mesh.Build({}, g.first, g.second));
        engine::NavMeshPath path;
        EXPECT_TRUE(mesh.CalculatePath({-8, 0, -8}, {8, 0, 8}, path));
        return std::make_pair(mesh.PolygonCount(), path.corners);
    };
    const auto first = pathOn(corner);
    const auto open = pathOn(square);
    EXPECT_NE(open, first) << "another floor, another way";
    EXPECT_GT(first.second.size(), open.second.size()) << "the way turns round the corner";
    // The other floor was built in between, so this also shows that the result follows the
    // triangles given and not the latest build.
    EXPECT_EQ(pathOn(corner), first);
    EXPECT_EQ(pathOn(square), open);
}

TEST_F(NavMeshSurfaceTest, AgentsJoinAMeshBuiltAfterThem) {
    auto& agent = Agent({-5, 0, -5});
    EXPECT_FALSE(agent.IsOnNavMesh());
    BuildField();
    // No frame has run since the build, so the agent must count as on the mesh at once.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({5, 0, 5}));
}

TEST_F(NavMeshSurfaceTest, FollowsTheFloorHeight) {
    Box("Floor", {0, 1.5f, 0}, {20, 1, 20}); // top at 2
    surface = &engine.Scenes().CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
    // Starts 2 m below the floor's top, so the height checked at the end cannot be left over from
    // the starting position.
    auto& agent = Agent({0, 0, 0});
    agent.baseOffset = 0.5f;
    agent.SetDestination({4, 2, 0});
    host.RunFor(3);
    // The floor's 2 plus the base offset of 0.5: the offset lifts the object above the mesh point
    // it follows.
    EXPECT_NEAR(agent.GetTransform().Position().y, 2.5f, 0.06f);
    EXPECT_NEAR(agent.GetTransform().Position().x, 4, 0.2f);
}

} // namespace
} // namespace navtest
