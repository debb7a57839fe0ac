// Cost of the round: the booted game in Gameplay on Level01 with the player and 10 balls (and, in the
// second case, the opponent too), frames of exactly one fixed step. The contact case plays Level14's
// field (both characters, 4 bumpers) with 10 balls, both characters standing, and again with both
// knocked down as limp ragdolls for the whole measurement (the knockout's own steps, without the
// get-up that would stand them again; their bones fly, land and settle). The measured time is
// the fixed step alone (every fixed-step system, the physics step, FixedUpdate); `frame_us` is the whole frame
// around it (the per-frame tree, behaviours, views). Heap allocations are counted at malloc (every
// malloc, calloc, realloc and operator new, Bullet's and SQLite's too; tests/ecs/AllocationCounter.h)
// after a warm-up: `allocs_per_step` inside the fixed step, `allocs_per_frame` in the whole frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "ecs/AllocationCounter.h"
#include "ecs/AllocationCounter.inl"
#include "ecsgen/Components.h"
#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/core/Engine.h"
#include "engine/host/HeadlessHost.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/boot/GameApplication.h"
#include "game/shared/GameState.h"
#include "game/flow/state/GameStateButton.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/takeover/PushedCause.h"

namespace {

using nlohmann::json;

enum class Round { Player, WithOpponent, ContactStanding, ContactLimp };

// The content with the first level holding 10 balls, and without its opponent unless asked; for the
// contact case the first level is Level14's field.
std::filesystem::path Content(Round round) {
    const bool withOpponent = round != Round::Player;
    const bool contact = round == Round::ContactStanding || round == Round::ContactLimp;
    const auto content = std::filesystem::temp_directory_path() /
                         fmt::format("velmora-roundbench-{}-{}", ::getpid(), static_cast<int>(round));
    std::filesystem::remove_all(content);
    std::filesystem::copy(VELMORA_DATA_DIR, content, std::filesystem::copy_options::recursive);
    const auto file = content / "scenes" / "Level01.json";
    json level = json::parse(std::ifstream(contact ? content / "scenes" / "Level14.json" : file));

    auto& objects = level["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]["name"] == "Enemy" && !withOpponent) {
            objects.erase(i--);
            continue;
        }
        if (objects[i]["name"] != "Balls") continue;
        auto& balls = objects[i]["children"];
        balls = json::array();
        for (int b = 0; b < 10; ++b)
            balls.push_back({{"name", fmt::format("Ball{}", b + 1)},
                             {"template", "BallCollectible"},
                             {"position", {-6.0 + 1.3 * b, 0.3, b % 2 ? -4.0 : 1.0}}});
    }
    std::ofstream(file) << level.dump(2);
    return content;
}

// What a knockout does to a character, short of its get-up: movement off, Pushed, the bones limp and
// flung up and away from the field's middle. Returns how many bones went limp.
int KnockDown(Velmora::GameEntity& e) {
    if (!e.hasRagdoll() || !e.ragdoll()->ragdollGetUp) return 0;
    if (e.hasNavAgent() && e.navAgent()->NavAgent) e.navAgent()->NavAgent->SetEnabled(false);
    if (e.hasCollider() && e.collider()->value) e.collider()->value->SetEnabled(false);
    if (e.hasCharacterController() && e.characterController()->value) e.characterController()->value->SetEnabled(false);
    if (!e.hasPushed()) e.AddPushed(Velmora::PushedCause::KnockoutBall);
    Velmora::RagdollGetUpBehaviour& ragdoll = *e.ragdoll()->ragdollGetUp;
    ragdoll.SwitchRagdoll(true);
    engine::Vector3 away = ragdoll.GetSceneObject().GetTransform().Position();
    away.y = 0;
    ragdoll.ApplyCustomForce(away * 0.5f + engine::Vector3(0, 4, 0), engine::ForceMode::Impulse);
    int limp = 0;
    for (engine::Rigidbody* bone : ragdoll.Bones())
        if (bone && !bone->IsKinematic()) ++limp;
    return limp;
}

void RoundStep(benchmark::State& state, Round round) {
    const auto content = Content(round);
    engine::EngineConfig config;
    config.dataRoot = content;
    config.dataFolder = content / "player";
    std::filesystem::create_directories(config.dataFolder);
    auto& contexts = Velmora::Contexts::sharedInstance();
    contexts.Reset();
    {
        engine::HeadlessHost host(config, config.fixedStep); // one fixed step per frame
        engine::Engine& engine = host.GetEngine();
        Velmora::StartApplication(engine);
        host.RunFor(1.5);
        if (engine::SceneObject* start = engine.Scenes().Find("StartButton"))
            start->GetComponent<Velmora::GameStateButton>()->Click();
        host.RunFor(2.0);
        if (!contexts.meta.hasGameState() || contexts.meta.gameState()->current != Velmora::GameState::Gameplay) {
            state.SkipWithError("the level did not reach Gameplay");
            return;
        }
        host.RunFor(4.0); // warm-up: pools, buffers and groups at their working sizes
        int limpBones = 0;
        if (round == Round::ContactLimp) {
            for (Velmora::GameEntity* enemy : contexts.game.GetGroup(Velmora::GameMatcher::Enemy()))
                limpBones += KnockDown(*enemy);
            if (Velmora::GameEntity* player = contexts.game.playerEntity()) limpBones += KnockDown(*player);
            if (limpBones == 0) {
                state.SkipWithError("no character went limp");
                return;
            }
            host.Step(); // the switch's own first step
        }

        using Clock = std::chrono::steady_clock;
        // The Input phase ends right before the fixed steps; a FixedStep callback added now runs
        // after the game's own fixed-step work. The callbacks capture one pointer: a frame callback is
        // copied for each call, and a std::function holds one pointer without allocating.
        struct StepClock {
            Clock::time_point start, end;
            std::size_t from = 0, allocations = 0;
        } clock;
        const int before = engine.AddFrameCallback(engine::FramePhase::Input, [c = &clock] {
            c->from = allocation::Counter();
            c->start = Clock::now();
        });
        const int after = engine.AddFrameCallback(engine::FramePhase::FixedStep, [c = &clock] {
            c->end = Clock::now();
            c->allocations += allocation::Counter() - c->from;
        });
        allocation::InstallHooks();
        allocation::Counter() = 0;
        double frameSeconds = 0;
        for (auto _ : state) {
            const Clock::time_point frameStart = Clock::now();
            allocation::Counting() = true;
            host.Step();
            allocation::Counting() = false;
            const Clock::time_point frameEnd = Clock::now();
            state.SetIterationTime(std::chrono::duration<double>(clock.end - clock.start).count());
            frameSeconds += std::chrono::duration<double>(frameEnd - frameStart).count();
        }
        engine.RemoveFrameCallback(before);
        engine.RemoveFrameCallback(after);
        const auto n = static_cast<double>(state.iterations());
        state.counters["frame_us"] = frameSeconds / n * 1e6;
        state.counters["allocs_per_step"] = static_cast<double>(clock.allocations) / n;
        state.counters["allocs_per_frame"] = static_cast<double>(allocation::Counter()) / n;
        if (round == Round::ContactLimp) state.counters["limp_bones"] = limpBones;
        state.counters["still_playing"] =
            contexts.meta.gameState()->current == Velmora::GameState::Gameplay ? 1 : 0;
    }
    contexts.Reset();
    std::error_code ec;
    std::filesystem::remove_all(content, ec);
}

void BM_RoundFixedStep(benchmark::State& state) { RoundStep(state, Round::Player); }
BENCHMARK(BM_RoundFixedStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_RoundFixedStepWithOpponent(benchmark::State& state) { RoundStep(state, Round::WithOpponent); }
BENCHMARK(BM_RoundFixedStepWithOpponent)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_RoundFixedStepContactStanding(benchmark::State& state) { RoundStep(state, Round::ContactStanding); }
BENCHMARK(BM_RoundFixedStepContactStanding)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

void BM_RoundFixedStepContactLimp(benchmark::State& state) { RoundStep(state, Round::ContactLimp); }
BENCHMARK(BM_RoundFixedStepContactLimp)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

} // namespace

BENCHMARK_MAIN();
