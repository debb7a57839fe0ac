/*
 * Checks when a reactive system runs and what it is given. The system gathers entities from the
 * moment it is constructed; a run takes what was gathered, filters it and calls the protected
 * Execute only if something is left. MoveSystem records each of those calls and can run a hook per
 * entity, which the tests use to change, destroy or throw in the middle of a run. The last test
 * drives the same behaviour through nested features.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "ecs/Feature.h"
#include "ecs/Matcher.h"
#include "ecs/ReactiveSystem.h"
#include "TestContext.h"

namespace ecstest {
namespace {

// Reacts to Position added; passes entities that also have Velocity.
class MoveSystem final : public ecs::ReactiveSystem<TestEntity> {
public:
    explicit MoveSystem(TestContext& context) : ReactiveSystem(context, ecs::Matcher::AllOf({Index::Position}).Added()) {}
    std::vector<std::vector<int>> runs;
    std::function<void(TestEntity*)> onEntity;

protected:
    bool Filter(TestEntity* entity) override { return entity->HasComponent(Index::Velocity); }
    // Each call opens a new entry, so the size of runs tells how often the system acted and not
    // how often it was ticked.
    void Execute(std::vector<TestEntity*>& entities) override {
        runs.emplace_back();
        for (TestEntity* entity : entities) {
            runs.back().push_back(entity->CreationIndex());
            if (onEntity) onEntity(entity);
        }
    }
};

// MoveSystem declares its own protected Execute with a parameter, which hides the one without.
// Going through the interface reaches the latter.
void Tick(ecs::IExecuteSystem& system) { system.Execute(); }

TEST(ReactiveSystem, ActsOnFilteredGatheredEntitiesOnlyWhenSomethingWasGathered) {
    TestContext context;
    MoveSystem system(context);
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    b->AddVelocity(1);
    b->AddPosition(1); // before the first run: seen, the system is active from construction
    a->AddPosition(1); // filtered out
    Tick(system);
    Tick(system);
    // Only b, number 1, passes the filter. The second tick finds nothing gathered, so it adds no
    // entry, not even an empty one.
    EXPECT_EQ((std::vector<std::vector<int>>{{1}}), system.runs);

    a->AddVelocity(1);
    // Adding Velocity is not the trigger, so a needs this Position change to be gathered again.
    a->ReplacePosition(2);
    b->ReplacePosition(2);
    Tick(system);
    EXPECT_EQ((std::vector<int>{0, 1}), system.runs.back()) << "gathering order";
}

TEST(ReactiveSystem, ChangesMadeWhileActingAreSeenNextRun) {
    TestContext context;
    MoveSystem system(context);
    system.onEntity = [](TestEntity* entity) {
        if (entity->position()->x < 3) entity->ReplacePosition(entity->position()->x + 1);
    };
    TestEntity* entity = context.CreateEntity();
    entity->AddVelocity(1);
    entity->AddPosition(0);
    for (int i = 0; i < 5; ++i) Tick(system);
    // The runs see x as 0, 1, 2 and 3. The fourth changes nothing, so the fifth tick has nothing
    // to act on.
    EXPECT_EQ(4u, system.runs.size());
    EXPECT_EQ(3, entity->position()->x);
}

TEST(ReactiveSystem, HoldsEntitiesWhileActingAndLetsGoEvenWhenTheOperationThrows) {
    TestContext context;
    MoveSystem system(context);
    system.onEntity = [&](TestEntity* entity) {
        // The holder is the ReactiveSystem base, hence the cast to that type for the comparison.
        EXPECT_TRUE(entity->IsRetainedBy(static_cast<ecs::ReactiveSystem<TestEntity>*>(&system)));
        entity->Destroy();
        EXPECT_NE(entity, context.CreateEntity()) << "a held entity is not reused";
        throw std::runtime_error("boom");
    };
    TestEntity* entity = context.CreateEntity();
    entity->AddVelocity(1);
    entity->AddPosition(0);
    EXPECT_THROW(Tick(system), std::runtime_error);
    EXPECT_EQ(0, entity->RetainCount()) << "released after the throw";
    // The destroyed entity is the reusable one; the entity created inside the hook is still alive.
    EXPECT_EQ(1, context.ReusableEntitiesCount());
    EXPECT_EQ(0, system.GetCollector().Count());
}

TEST(ReactiveSystem, FeaturesDeactivateAndClearNestedReactiveSystems) {
    TestContext context;
    ecs::Feature root("Root");
    auto& inner = root.Add<ecs::Feature>("Inner");
    auto& system = inner.Add<MoveSystem>(context);
    TestEntity* entity = context.CreateEntity();
    entity->AddVelocity(1);
    entity->AddPosition(0);

    // The entity gathered so far is dropped two features down, so the following Execute has
    // nothing to act on.
    root.ClearReactiveSystems();
    root.Execute();
    EXPECT_TRUE(system.runs.empty());

    root.DeactivateReactiveSystems();
    entity->ReplacePosition(1);
    root.Execute();
    EXPECT_TRUE(system.runs.empty());

    root.ActivateReactiveSystems();
    entity->ReplacePosition(2);
    root.Execute();
    // Only the replacement made after activation counts; the one made while inactive is not caught
    // up on.
    EXPECT_EQ(1u, system.runs.size());
}

} // namespace
} // namespace ecstest
