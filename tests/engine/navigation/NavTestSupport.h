#pragma once
// A 20 x 20 field (floor top at height 0) with a wall across the middle, and an agent on it.
// Agents move in rendered frames of 1/50 s.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace navtest {

inline engine::EngineConfig Config() {
    engine::Layers::Reset();
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/physics";
    return config;
}

class NavField : public ::testing::Test {
protected:
    NavField() : host(Config(), 1.0 / 50), engine(host.GetEngine()), mesh(engine.GetModule<engine::NavMesh>()) {}

    engine::SceneObject& Box(const std::string& name, const engine::Vector3& center, const engine::Vector3& size) {
        auto& o = engine.Scenes().CreateObject(name);
        o.GetTransform().SetPosition(center);
        o.AddComponent<engine::BoxCollider>().SetSize(size);
        return o;
    }
    // Floor, the wall from x = -4 to 4 at z = 0, then the surface that builds from them.
    void BuildField() {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("Wall", {0, 1, 0}, {8, 2, 1});
        surface = &engine.Scenes().CreateObject("NavMesh").AddComponent<engine::NavMeshSurface>();
    }
    engine::NavMeshAgent& Agent(const engine::Vector3& at) {
        auto& o = engine.Scenes().CreateObject("Agent");
        o.GetTransform().SetPosition(at);
        return o.AddComponent<engine::NavMeshAgent>();
    }
    // Runs frames until the agent comes to rest near where it is going, or the time runs out.
    void WalkFor(double seconds) { host.RunFor(seconds); }

    engine::HeadlessHost host;
    engine::Engine& engine;
    engine::NavMesh& mesh;
    engine::NavMeshSurface* surface = nullptr;
};

} // namespace navtest
