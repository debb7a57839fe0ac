// Cost of the entity layer's hot operations on warm pools: create, add, replace, remove, destroy,
// walking a group of 10,000 entities, and a reactive system gathering and executing 1,000 replaced
// entities. The context holds a few groups and a collector, as the game's contexts do, so every
// change pays for group upkeep. Times are per operation (per entity for the walk and the reactive run).

#include <benchmark/benchmark.h>

#include <vector>

#include "ecs/ReactiveSystem.h"
#include "ecsgen/Contexts.h"

namespace {

using namespace Velmora;

constexpr int Entities = 10000;

// A Game context with the groups and the collector a running game keeps on these components.
struct World {
    World() {
        contexts.game.GetGroup(GameMatcher::Position());
        contexts.game.GetGroup(GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Velocity()}));
        contexts.game.GetGroup(GameMatcher::AnyOf({GameMatcher::Moving(), GameMatcher::Velocity()}));
        collector = contexts.game.CreateCollector(GameMatcher::Moving().Added());
    }
    void Fill() {
        entities.clear();
        for (int i = 0; i < Entities; ++i) {
            GameEntity* entity = contexts.game.CreateEntity();
            entity->AddPosition({static_cast<float>(i), 0, 0});
            entity->AddVelocity({0, 0, 1});
            entities.push_back(entity);
        }
        collector->ClearCollectedEntities();
    }
    Contexts contexts;
    std::unique_ptr<ecs::Collector> collector;
    std::vector<GameEntity*> entities;
};

void PerEntity(benchmark::State& state, int perIteration) {
    state.counters["per_entity"] = benchmark::Counter(static_cast<double>(state.iterations()) * perIteration,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CreateEntity(benchmark::State& state) {
    World world;
    world.Fill();
    world.contexts.game.Reset(); // every object pooled
    int made = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.contexts.game.CreateEntity());
        if (++made == Entities) {
            state.PauseTiming();
            world.contexts.game.Reset();
            made = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CreateEntity);

void BM_AddComponent(benchmark::State& state) {
    World world;
    world.Fill();
    std::size_t next = 0;
    for (auto _ : state) {
        world.entities[next]->AddMoving(1);
        if (++next == world.entities.size()) {
            state.PauseTiming();
            for (GameEntity* entity : world.entities) entity->RemoveMoving();
            world.collector->ClearCollectedEntities();
            next = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_AddComponent);

void BM_ReplaceComponent(benchmark::State& state) {
    World world;
    world.Fill();
    std::size_t next = 0;
    float x = 0;
    for (auto _ : state) {
        world.entities[next]->ReplacePosition({x, 0, 0});
        if (++next == world.entities.size()) next = 0;
        x += 1;
    }
}
BENCHMARK(BM_ReplaceComponent);

void BM_RemoveComponent(benchmark::State& state) {
    World world;
    world.Fill();
    for (GameEntity* entity : world.entities) entity->AddMoving(1);
    std::size_t next = 0;
    for (auto _ : state) {
        world.entities[next]->RemoveMoving();
        if (++next == world.entities.size()) {
            state.PauseTiming();
            for (GameEntity* entity : world.entities) entity->AddMoving(1);
            world.collector->ClearCollectedEntities();
            next = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_RemoveComponent);

// An entity with Position and Velocity, in three groups.
void BM_DestroyEntity(benchmark::State& state) {
    World world;
    world.Fill();
    std::size_t next = 0;
    for (auto _ : state) {
        world.entities[next]->Destroy();
        if (++next == world.entities.size()) {
            state.PauseTiming();
            world.contexts.game.ResetCreationIndex();
            world.Fill();
            next = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_DestroyEntity);

void BM_IterateGroup10000(benchmark::State& state) {
    World world;
    world.Fill();
    // Some entities left the group and came back, as they do during play.
    for (std::size_t i = 0; i < world.entities.size(); i += 3) world.entities[i]->RemoveVelocity();
    for (std::size_t i = 0; i < world.entities.size(); i += 3) world.entities[i]->AddVelocity({0, 0, 1});
    auto group = world.contexts.game.GetGroup(GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Velocity()}));
    for (auto _ : state) {
        float sum = 0;
        for (GameEntity* entity : group) sum += entity->position()->value.x;
        benchmark::DoNotOptimize(sum);
    }
    PerEntity(state, group.Count());
}
BENCHMARK(BM_IterateGroup10000);

class SpeedSystem final : public ecs::ReactiveSystem<GameEntity> {
public:
    explicit SpeedSystem(Contexts& contexts) : ReactiveSystem(contexts.game, GameMatcher::Position().Added()) {}
    using ReactiveSystem::Execute;
    float total = 0;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasPosition() && entity->hasVelocity(); }
    void Execute(std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities) total += entity->position()->value.x + entity->velocity()->value.z;
    }
};

void BM_ReactiveSystem1000Replaced(benchmark::State& state) {
    World world;
    world.Fill();
    SpeedSystem system(world.contexts);
    float x = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) world.entities[static_cast<std::size_t>(i) * 7]->ReplacePosition({x, 0, 0});
        system.Execute();
        x += 1;
    }
    benchmark::DoNotOptimize(system.total);
    PerEntity(state, 1000);
}
BENCHMARK(BM_ReactiveSystem1000Replaced);

} // namespace

BENCHMARK_MAIN();
