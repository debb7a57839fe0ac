// Cost of one physics step of a level-sized scene: a floor, the basket, two characters (a
// controller and an agent, each with an 11-bone ragdoll and a pickup volume), 10 balls, 4 moving
// bumpers and 20 trigger volumes. Each step moves the bumpers and the player as the fixed-step
// tree does, then simulates. Variants: ragdolls standing (kinematic bones, the usual case) and
// both ragdolls limp; the navigation agent's chase; and building the level's navigation mesh.
#include <cmath>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr float Step = 0.02f;

// Counts contacts as a trigger consumer would.
class ContactCounter : public engine::Behaviour {
public:
    long long contacts = 0;
    void OnTriggerEnter(engine::Collider&) override { ++contacts; }
    void OnTriggerStay(engine::Collider&) override { ++contacts; }
    void OnTriggerExit(engine::Collider&) override { ++contacts; }
};

struct Bone {
    const char* name;
    const char* parent;
    Vector3 offset; // from the character's feet
    engine::CapsuleDirection direction;
    float radius, height;
    Vector3 anchor;
    bool hinge;
};

const Bone Skeleton[] = {
    {"Pelvis", nullptr, {0, 1.0f, 0}, engine::CapsuleDirection::Y, 0.15f, 0.3f, {0, 0, 0}, false},
    {"Spine", "Pelvis", {0, 1.35f, 0}, engine::CapsuleDirection::Y, 0.15f, 0.5f, {0, -0.25f, 0}, false},
    {"Head", "Spine", {0, 1.8f, 0}, engine::CapsuleDirection::Y, 0.12f, 0.24f, {0, -0.12f, 0}, false},
    {"ArmL", "Spine", {-0.35f, 1.45f, 0}, engine::CapsuleDirection::X, 0.06f, 0.3f, {0.15f, 0, 0}, false},
    {"ForearmL", "ArmL", {-0.67f, 1.45f, 0}, engine::CapsuleDirection::X, 0.05f, 0.3f, {0.15f, 0, 0}, true},
    {"ArmR", "Spine", {0.35f, 1.45f, 0}, engine::CapsuleDirection::X, 0.06f, 0.3f, {-0.15f, 0, 0}, false},
    {"ForearmR", "ArmR", {0.67f, 1.45f, 0}, engine::CapsuleDirection::X, 0.05f, 0.3f, {-0.15f, 0, 0}, true},
    {"ThighL", "Pelvis", {-0.1f, 0.65f, 0}, engine::CapsuleDirection::Y, 0.07f, 0.4f, {0, 0.2f, 0}, false},
    {"ShinL", "ThighL", {-0.1f, 0.23f, 0}, engine::CapsuleDirection::Y, 0.06f, 0.4f, {0, 0.2f, 0}, true},
    {"ThighR", "Pelvis", {0.1f, 0.65f, 0}, engine::CapsuleDirection::Y, 0.07f, 0.4f, {0, 0.2f, 0}, false},
    {"ShinR", "ThighR", {0.1f, 0.23f, 0}, engine::CapsuleDirection::Y, 0.06f, 0.4f, {0, 0.2f, 0}, true},
};

class Level {
public:
    explicit Level(bool limpRagdolls, int balls = 10) : _engine(engine::EngineConfig{}) {
        // Inside a fixed step, as the game's tree runs: DeltaTime is the step.
        _engine.GetTime().BeginFrame(Step, 0);
        _engine.GetTime().BeginFixedStep();
        _world = &_engine.GetModule<engine::PhysicsWorld>();
        BuildField();
        _player = &Character("Player", {-4, 0, -4});
        _controller = &_player->AddComponent<engine::CharacterController>();
        _controller->SetCenter({0, 1, 0});
        _enemy = &Character("Enemy", {4, 0, 4});
        auto& body = _enemy->AddComponent<engine::Rigidbody>();
        body.SetKinematic(true);
        _enemy->AddComponent<engine::CapsuleCollider>().SetCenter({0, 1, 0});
        _surface = &_engine.Scenes().CreateObject("Navigation").AddComponent<engine::NavMeshSurface>(); // builds from the field
        _agent = &_enemy->AddComponent<engine::NavMeshAgent>();
        _engine.GetModule<engine::NavMesh>().SetAutoUpdate(false);
        for (int i = 0; i < balls; ++i) Ball(i, balls);
        if (limpRagdolls)
            for (auto* b : _bones) b->SetKinematic(false);
        for (int i = 0; i < 50; ++i) StepOnce(); // let the first landings happen
    }

    void StepOnce() {
        ++_step;
        float t = static_cast<float>(_step) * Step;
        for (std::size_t i = 0; i < _bumpers.size(); ++i) {
            float fi = static_cast<float>(i);
            _bumpers[i]->GetTransform().SetPosition({-6.0f + 4.0f * fi, 0.5f, 6 + 2 * std::sin(t * 3 + fi)});
        }
        _controller->SimpleMove(Vector3(std::cos(t), 0, std::sin(t)) * 3.0f);
        // A throw every few steps keeps balls in the air, as in play.
        if (_step % 10 == 0) {
            engine::Rigidbody* ball = _balls[(_step / 10) % _balls.size()];
            ball->SetVelocity({0, 6, 2});
        }
        if (_step % 100 == 0)
            for (auto* b : _bones)
                if (!b->IsKinematic()) b->AddForce({0, 3, 1}, engine::ForceMode::VelocityChange);
        _world->Simulate(Step);
    }

    void ChaseOnce() {
        _agent->SetDestination(_player->GetTransform().Position());
        _engine.GetModule<engine::NavMesh>().UpdateAgents(Step);
    }

    engine::PhysicsWorld& World() { return *_world; }
    engine::NavMeshSurface& Surface() { return *_surface; }

private:
    SceneObject& Box(const std::string& name, const Vector3& at, const Vector3& size, bool trigger = false) {
        auto& o = _engine.Scenes().CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return o;
    }

    void BuildField() {
        Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
        // The basket: a post, a board, a ring of four bars and the score volume under it.
        Box("Post", {0, 2, 12}, {0.3f, 4, 0.3f});
        Box("Board", {0, 4, 11.8f}, {2, 1.2f, 0.1f});
        Box("RingN", {0, 3.6f, 11.6f}, {0.6f, 0.05f, 0.05f});
        Box("RingS", {0, 3.6f, 11.0f}, {0.6f, 0.05f, 0.05f});
        Box("RingE", {0.3f, 3.6f, 11.3f}, {0.05f, 0.05f, 0.6f});
        Box("RingW", {-0.3f, 3.6f, 11.3f}, {0.05f, 0.05f, 0.6f});
        Box("Score", {0, 3.3f, 11.3f}, {0.5f, 0.3f, 0.5f}, true).AddComponent<ContactCounter>();
        // Bumpers: kinematic boxes that move every step.
        for (int i = 0; i < 4; ++i) {
            auto& bumper = Box("Bumper" + std::to_string(i), {-6.0f + 4.0f * static_cast<float>(i), 0.5f, 6}, {1.5f, 1, 0.5f});
            bumper.AddComponent<engine::Rigidbody>().SetKinematic(true);
            _bumpers.push_back(&bumper);
        }
        // Trigger volumes: collectibles, shoot areas and the like (the score volume is one of them).
        for (int i = 0; i < 19; ++i) {
            float x = static_cast<float>(-12 + (i % 5) * 6), z = static_cast<float>(-12 + (i / 5) * 6);
            Box("Volume" + std::to_string(i), {x, 0.5f, z}, {1, 1, 1}, true).AddComponent<ContactCounter>();
        }
    }

    SceneObject& Character(const std::string& name, const Vector3& feet) {
        auto& root = _engine.Scenes().CreateObject(name);
        root.GetTransform().SetPosition(feet);
        auto& pickup = _engine.Scenes().CreateObject(name + "Pickup", &root.GetTransform());
        pickup.GetTransform().SetLocalPosition({0, 1, 0});
        auto& volume = pickup.AddComponent<engine::SphereCollider>();
        volume.SetRadius(0.8f);
        volume.SetTrigger(true);
        pickup.AddComponent<ContactCounter>();
        for (const Bone& shape : Skeleton) {
            SceneObject* parent = shape.parent ? _engine.Scenes().Find(name + shape.parent) : &root;
            auto& bone = _engine.Scenes().CreateObject(name + shape.name, &parent->GetTransform());
            bone.GetTransform().SetPosition(feet + shape.offset);
            auto& capsule = bone.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(shape.radius);
            capsule.SetHeight(shape.height);
            capsule.SetDirection(shape.direction);
            auto& body = bone.AddComponent<engine::Rigidbody>();
            body.SetKinematic(true);
            _bones.push_back(&body);
            if (!shape.parent) continue;
            engine::Joint& joint = shape.hinge ? static_cast<engine::Joint&>(bone.AddComponent<engine::HingeJoint>())
                                              : bone.AddComponent<engine::CharacterJoint>();
            joint.anchor = shape.anchor;
            joint.axis = shape.direction == engine::CapsuleDirection::X ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
            joint.SetConnectedBody(parent->GetComponent<engine::Rigidbody>());
        }
        return root;
    }

    void Ball(int i, int count) {
        auto& ball = _engine.Scenes().CreateObject("Ball" + std::to_string(i));
        if (count <= 10) {
            ball.GetTransform().SetPosition({-9.0f + 2.0f * static_cast<float>(i), 0.3f + static_cast<float>(i % 3), -2});
        } else {
            // More balls: a grid over the whole field, in layers of 900, dropping through the trigger volumes.
            float x = -12.5f + 0.85f * static_cast<float>(i % 30), z = -12.5f + 0.85f * static_cast<float>((i / 30) % 30);
            ball.GetTransform().SetPosition({x, 0.3f + 0.7f * static_cast<float>(i / 900), z});
        }
        ball.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetMass(0.5f);
        _balls.push_back(&body);
    }

    engine::Engine _engine;
    engine::PhysicsWorld* _world = nullptr;
    SceneObject* _player = nullptr;
    SceneObject* _enemy = nullptr;
    engine::CharacterController* _controller = nullptr;
    engine::NavMeshAgent* _agent = nullptr;
    engine::NavMeshSurface* _surface = nullptr;
    std::vector<SceneObject*> _bumpers;
    std::vector<engine::Rigidbody*> _balls;
    std::vector<engine::Rigidbody*> _bones;
    long long _step = 0;
};

void BM_PhysicsStepLevel(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    Level level(state.range(0) != 0);
    for (auto _ : state) level.StepOnce();
    state.counters["bodies"] = static_cast<double>(level.World().BodyCount());
    state.counters["colliders"] = static_cast<double>(level.World().ColliderCount());
}
BENCHMARK(BM_PhysicsStepLevel)->ArgName("limpRagdolls")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// How the step grows with the number of balls (ragdolls standing): it should grow no faster than the count.
void BM_PhysicsStepBalls(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    Level level(false, static_cast<int>(state.range(0)));
    for (auto _ : state) level.StepOnce();
    state.counters["contacts"] = static_cast<double>(level.World().ContactCount());
}
BENCHMARK(BM_PhysicsStepBalls)->ArgName("balls")->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_NavAgentChase(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    Level level(false);
    for (auto _ : state) level.ChaseOnce();
}
BENCHMARK(BM_NavAgentChase)->Unit(benchmark::kMicrosecond);

// What loading a level costs for its navigation mesh (30 x 30 field, cells of 0.15).
void BM_NavMeshBuildAtLoad(benchmark::State& state) {
    engine::ScopedLogCapture quiet;
    Level level(false);
    for (auto _ : state) benchmark::DoNotOptimize(level.Surface().BuildNavMesh());
}
BENCHMARK(BM_NavMeshBuildAtLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
