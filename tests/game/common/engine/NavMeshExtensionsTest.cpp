// Remaining path length of an agent: along the corners around an obstacle, -1 without a usable path.

#include <gtest/gtest.h>

#include "engine/host/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "game/common/engine/NavMeshExtensions.h"

namespace Velmora {
namespace {

engine::EngineConfig PhysicsConfig() {
    // The layer table is static and outlives a host, so it is reset before each new engine is
    // configured.
    engine::Layers::Reset();
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/physics";
    return config;
}

class NavMeshExtensionsTest : public ::testing::Test {
protected:
    void Box(const char* name, const engine::Vector3& center, const engine::Vector3& size) {
        auto& o = engine.Scenes().CreateObject(name);
        o.GetTransform().SetPosition(center);
        o.AddComponent<engine::BoxCollider>().SetSize(size);
    }
    void SetUp() override {
        // The floor's top lies at y = 0, where the agent stands. The wall covers x from -4 to 4
        // across the straight line from z = -5 to z = 5, and the floor reaches x = 10 on both
        // sides, so there is a way round either end.
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("Wall", {0, 1, 0}, {8, 2, 1});
        engine.Scenes().CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
        auto& o = engine.Scenes().CreateObject("Agent");
        o.GetTransform().SetPosition({0, 0, -5});
        agent = &o.AddComponent<engine::NavMeshAgent>();
    }

    engine::HeadlessHost host{PhysicsConfig(), 1.0 / 50};
    // Members are initialised in the order they are declared, so host must stay above this
    // reference.
    engine::Engine& engine = host.GetEngine();
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshExtensionsTest, RemainingDistanceFollowsThePathCorners) {
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    // The method logs its checks as it runs, so the capture has to begin before the call. The
    // texts are matched exactly, and a change to the log wording breaks the checks below.
    engine::ScopedLogCapture capture;
    float remaining = NavMeshExtensions::GetPathRemainingDistance(*agent);
    EXPECT_FLOAT_EQ(remaining, agent->Path().Length());
    // Going round a corner of the wall at x = 4 takes about 13 units, so 10.5 is well clear of the
    // straight distance and still leaves room for differences in the mesh.
    EXPECT_GT(remaining, 10.5f) << "around the wall, longer than the straight 10";
    EXPECT_TRUE(capture.Sink().Contains("path pending false"));
    EXPECT_TRUE(capture.Sink().Contains("path invalid false"));
    EXPECT_TRUE(capture.Sink().Contains("path corners lenght = 0 ?  false"));

    // The agent moves only when frames run. After a second of steps less of the path is left.
    host.RunFor(1);
    EXPECT_LT(NavMeshExtensions::GetPathRemainingDistance(*agent), remaining) << "shrinks as the agent walks";
}

TEST_F(NavMeshExtensionsTest, NoUsablePathGivesMinusOne) {
    engine::ScopedLogCapture capture;
    EXPECT_EQ(NavMeshExtensions::GetPathRemainingDistance(*agent), -1) << "no destination yet";
    // The floor ends at z = 10, so no point of the mesh is near z = 80. SetDestination refuses the
    // target and the distance is again -1, a value no real path length can have.
    EXPECT_FALSE(agent->SetDestination({0, 0, 80}));
    EXPECT_EQ(NavMeshExtensions::GetPathRemainingDistance(*agent), -1) << "destination far off the mesh";
    EXPECT_TRUE(capture.Sink().Contains("path invalid true"));
}

} // namespace
} // namespace Velmora
