#pragma once
// Small scenes for the physics tests: a headless engine over tests/data/physics, and builders for
// floors, walls, balls and trigger volumes. Time advances only through Simulate or host frames.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace physicstest {

constexpr float Step = 0.02f;

inline engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.dataRoot = VELMORA_TEST_DATA_DIR "/physics";
    config.fixedStep = Step;
    return config;
}

// Writes every trigger callback it gets as "Enter:<other object>" (Stay only when asked).
class ContactRecorder : public engine::Behaviour {
public:
    bool recordStay = false;
    std::vector<std::string> events;
    std::vector<std::string>* sink = nullptr; // instead of `events`, for recorders that may be destroyed
    bool allInsideSimulate = true;

    void OnTriggerEnter(engine::Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(engine::Collider& other) override {
        if (recordStay) Note("Stay", other);
    }
    void OnTriggerExit(engine::Collider& other) override { Note("Exit", other); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    void Note(const char* what, engine::Collider& other);
};

// Layer names are process-wide; each scene starts from the names of its own data root.
struct FreshLayerNames {
    FreshLayerNames() { engine::Layers::Reset(); }
};

class PhysicsScene : public ::testing::Test {
protected:
    PhysicsScene() : host(Config(), 1.0 / 50), engine(host.GetEngine()), world(engine.GetModule<engine::PhysicsWorld>()) {}

    void Simulate(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.Simulate(Step);
    }
    // Runs host frames whose single fixed step first simulates, then runs `each` (as the game's tree does).
    void RunFixedSteps(int steps, const std::function<void()>& each);

    // A static box whose top face is at height `top`.
    engine::SceneObject& Floor(float top = 0, engine::Vector3 size = {20, 1, 20}, const std::string& name = "Floor");
    engine::SceneObject& Wall(const engine::Vector3& center, const engine::Vector3& size, const std::string& name = "Wall");
    engine::SceneObject& Ball(const engine::Vector3& position, float radius = 0.5f, const std::string& name = "Ball");
    engine::SceneObject& TriggerBox(const engine::Vector3& center, const engine::Vector3& size,
                                    const std::string& name = "Volume");

    FreshLayerNames freshLayers;
    engine::HeadlessHost host;
    engine::Engine& engine;
    engine::PhysicsWorld& world;
};

} // namespace physicstest
