/*
 * Checks that the entity layer, once warmed up, allocates nothing while components change, events
 * are dispatched and one-shot input entities come and go. SetUp builds a fixed population of
 * entities and listeners, and Cycle puts it through one round of changes that ends with the event
 * and cleanup systems. The test counts allocations over 10000 such rounds, after three uncounted
 * ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../../ecs/AllocationCounter.h"
#include "../../ecs/AllocationCounter.inl"
#include "ecsgen/CleanupSystems.h"
#include "ecsgen/EventSystems.h"

namespace Velmora {
namespace {

class CountingListener final : public IAnyGameStateListener, public IAnyTakeoverBallListener, public IBallStackListener {
public:
    void OnAnyGameState(MetaEntity*, GameState current, GameState) override { sum += static_cast<int>(current); }
    void OnAnyTakeoverBall(GameEntity*, float progress) override { sum += progress > 0 ? 1 : 0; }
    void OnBallStack(GameEntity*, const std::vector<ecs::EntityRef<GameEntity>>& stack) override {
        sum += static_cast<int>(stack.size());
    }
    int sum = 0;
};

class EntityLayerAllocation : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            MetaEntity* view = contexts.meta.CreateEntity();
            view->AddAnyGameStateListener(&listeners[0]);
            view->AddAnyGameStateListener(&listeners[1]);
            contexts.game.CreateEntity()->AddAnyTakeoverBallListener(&listeners[2]);
        }
        for (int i = 0; i < 16; ++i) {
            GameEntity* entity = contexts.game.CreateEntity();
            entity->AddPosition({});
            entity->AddBallStackListener(&listeners[2]);
            entity->AddBallStack({entity});
            entities.push_back(entity);
        }
        // The group is not kept: asking for it once makes the context maintain it, so AddMoving
        // and RemoveMoving in Cycle take the 16 entities in and out of it.
        contexts.game.GetGroup(GameMatcher::AllOf({GameMatcher::Position(), GameMatcher::Moving()}));
    }

    void Cycle(int i) {
        const float x = static_cast<float>(i % 7);
        for (GameEntity* entity : entities) {
            entity->ReplacePosition({x, 0, 1});
            entity->AddMoving(x);
            entity->isPickableBall(true);
            entity->ReplaceTakeoverBall(x / 7);
            entity->ReplaceBallStack(entity->ballStack()->stack);
            // What the cycle added is taken off again. AddMoving throws when the component is
            // present, so the next cycle depends on this.
            entity->RemoveMoving();
            entity->isPickableBall(false);
            entity->RemoveTakeoverBall();
        }
        // The previous value is one step behind, modulo 5: i = 0 gives 0 and 4, i = 6 gives 1 and
        // 0.
        contexts.meta.ReplaceGameState(static_cast<GameState>(i % 5), static_cast<GameState>((i + 4) % 5));
        // One-shot input entities, destroyed by the cleanup as every physics step does.
        contexts.input.CreateEntity()->AddTrigger(entities[0], entities[1], static_cast<CollisionEventType>(0));
        gameEvents.Execute();
        metaEvents.Execute();
        inputCleanup.Cleanup();
    }

    Contexts contexts;
    GameEventSystems gameEvents{contexts};
    MetaEventSystems metaEvents{contexts};
    InputCleanupSystems inputCleanup{contexts};
    CountingListener listeners[3];
    std::vector<GameEntity*> entities;
};

TEST_F(EntityLayerAllocation, WarmCyclesWithEventDispatchAllocateNothing) {
    for (int i = 0; i < 3; ++i) Cycle(i); // warm pools and buffers

    allocation::ScopedCount count;
    for (int i = 0; i < 10000; ++i) Cycle(i);
    EXPECT_EQ(0u, count.Count());
    // Shows that listeners were reached; a dispatch that called nobody would also allocate
    // nothing.
    EXPECT_GT(listeners[0].sum, 0);
    EXPECT_GT(listeners[2].sum, 0);
}

} // namespace
} // namespace Velmora
