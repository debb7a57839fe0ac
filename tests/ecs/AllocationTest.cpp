/*
 * Shows that once pools and buffers have grown, the ECS can change components, collect entities
 * and run a reactive system without touching the heap. The first test checks the counter itself,
 * since a counter that saw nothing would let the zero expectations pass. The other two build a
 * context with groups, a SumSystem and eight entities, run Cycle three times to warm up, and only
 * then open a ScopedCount around many more passes of the same Cycle.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "AllocationCounter.inl"
#include "ecs/Matcher.h"
#include "ecs/ReactiveSystem.h"
#include "TestContext.h"

namespace ecstest {
namespace {

class SumSystem final : public ecs::ReactiveSystem<TestEntity> {
public:
    explicit SumSystem(TestContext& context)
        : ReactiveSystem(context, {ecs::Matcher::AllOf({Index::Position}).Added(),
                                   ecs::Matcher::AllOf({Index::Velocity}).Removed()}) {}
    float sum = 0;

protected:
    // A destroyed entity can still sit in the collector, which holds it until the run. It is
    // dropped here so that Execute does not read a position that is gone.
    bool Filter(TestEntity* entity) override { return entity->IsEnabled() && entity->HasComponent(Index::Position); }
    void Execute(std::vector<TestEntity*>& entities) override {
        for (TestEntity* entity : entities) sum += entity->position()->x;
    }
};

void Cycle(TestContext& context, std::vector<TestEntity*>& entities, SumSystem& system, int i) {
    const float x = static_cast<float>(i);
    for (TestEntity* entity : entities) {
        entity->ReplacePosition(x);
        // In a group on AnyOf(Velocity, Tag) the entity joins here, stays when Velocity goes
        // because Tag is set by then, and leaves at SetTag(false).
        entity->AddVelocity(x);
        entity->SetTag(true);
        entity->RemoveComponent(Index::Velocity);
        entity->SetTag(false);
    }
    // One entity dies and a new one takes its place (pooled).
    entities.back()->Destroy();
    entities.back() = context.CreateEntity();
    entities.back()->AddPosition(x);
    // Seven survivors and the newcomer hold x, so pass i adds 8 * i to the sum; the three warm-up
    // passes give 0 + 8 + 16 = 24.
    static_cast<ecs::IExecuteSystem&>(system).Execute();
}

TEST(Allocation, CounterSeesHeapAllocations) {
    allocation::ScopedCount count;
    // One allocation is the vector object, the other its buffer of three ints. The delete does not
    // lower the count.
    auto* probe = new std::vector<int>(3);
    delete probe;
    EXPECT_EQ(2u, count.Count());
}

TEST(Allocation, WarmComponentChangesCollectionAndReactiveRunsAllocateNothing) {
    TestContext context;
    context.GetGroup(ecs::Matcher::AllOf({Index::Position, Index::Velocity}));
    context.GetGroup(ecs::Matcher::AnyOf({Index::Velocity, Index::Tag}));
    SumSystem system(context);
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 8; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(0);
    }
    for (int i = 0; i < 3; ++i) Cycle(context, entities, system, i); // warm the pools and buffers

    allocation::ScopedCount count;
    for (int i = 0; i < 10000; ++i) Cycle(context, entities, system, i);
    EXPECT_EQ(0u, count.Count());
    EXPECT_GT(system.sum, 0);
}

TEST(Allocation, WarmChangesWithManyGroupsOnOneIndexAllocateNothing) {
    TestContext context;
    for (const ecs::Matcher& matcher : ManyMatchersOnPosition()) context.GetGroup(matcher);
    SumSystem system(context);
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 8; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(0);
    }
    for (int i = 0; i < 3; ++i) Cycle(context, entities, system, i);

    allocation::ScopedCount count;
    for (int i = 0; i < 1000; ++i) Cycle(context, entities, system, i);
    EXPECT_EQ(0u, count.Count());
}

} // namespace
} // namespace ecstest
