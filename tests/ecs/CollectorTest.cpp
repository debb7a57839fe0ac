/*
 * Checks what a collector gathers from group events, in which order, and how long it keeps it.
 * Each test creates its collectors from a context, changes components and compares the gathered
 * creation indices or counts. A collector retains what it gathers, so clearing it is also what
 * lets a destroyed entity return to the context for reuse. Collectors work through groups that
 * they may share, which is why the last test stops them one at a time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ecs/Collector.h"
#include "ecs/Matcher.h"
#include "TestContext.h"

namespace ecstest {
namespace {

std::vector<int> Collected(const ecs::Collector& collector) {
    std::vector<int> indices;
    for (ecs::Entity* entity : collector.CollectedEntities()) indices.push_back(entity->CreationIndex());
    return indices;
}

TEST(Collector, GathersEachEntityOnceInTheOrderFirstSeen) {
    struct Case {
        ecs::GroupEvent event;
        std::vector<int> expected;
    };
    // Entity 0 gets Position and loses it; entity 1 gets it and has it replaced; entity 2 only loses it.
    const Case cases[] = {
        {ecs::GroupEvent::Added, {0, 1}},
        {ecs::GroupEvent::Removed, {2, 1, 0}}, // a replacement counts as leaving and joining again
        {ecs::GroupEvent::AddedOrRemoved, {2, 0, 1}},
    };
    for (const Case& c : cases) {
        TestContext context;
        auto* e0 = context.CreateEntity();
        auto* e1 = context.CreateEntity();
        auto* e2 = context.CreateEntity();
        // Position is set before the collector exists, so this join is not gathered and entity 2
        // can only show up through its removal.
        e2->AddPosition(0);
        auto collector = context.CreateCollector({ecs::Matcher::AllOf({Index::Position}), c.event});
        e2->RemoveComponent(Index::Position);
        e0->AddPosition(1);
        e1->AddPosition(1);
        e1->ReplacePosition(2);
        e0->RemoveComponent(Index::Position);
        e1->ReplacePosition(3);
        // For Removed, 2 comes in at its removal, 1 at its first replacement and 0 at its removal.
        // The second replacement of 1 changes nothing, as it is already gathered.
        EXPECT_EQ(c.expected, Collected(*collector)) << static_cast<int>(c.event);
    }
}

TEST(Collector, RetainsWhatItGathersUntilCleared) {
    TestContext context;
    auto collector = context.CreateCollector(ecs::Matcher::AllOf({Index::Health}).Added());
    TestEntity* entity = context.CreateEntity();
    entity->AddHealth(1);
    EXPECT_TRUE(entity->IsRetainedBy(collector.get()));

    entity->Destroy();
    // Destroying takes the entity out of use, but the collector's hold keeps it from the reusable
    // ones until the clear releases it.
    EXPECT_EQ(1, context.RetainedEntitiesCount());
    collector->ClearCollectedEntities();
    EXPECT_EQ(0, context.RetainedEntitiesCount());
    EXPECT_EQ(1, context.ReusableEntitiesCount());
}

TEST(Collector, SeveralTriggersAndDeactivation) {
    TestContext context;
    auto collector = context.CreateCollector(
        {ecs::Matcher::AllOf({Index::Position}).Added(), ecs::Matcher::AllOf({Index::Tag}).Removed()});
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    b->SetTag(true);
    a->AddPosition(0);
    b->SetTag(false);
    // Only the removal of Tag is a trigger here, so this addition gathers nothing; a is already in
    // through its Position.
    a->SetTag(true);
    EXPECT_EQ((std::vector<int>{0, 1}), Collected(*collector));

    collector->Deactivate();
    EXPECT_EQ(0, collector->Count()) << "deactivating clears";
    a->ReplacePosition(1);
    EXPECT_EQ(0, collector->Count());
    collector->Activate();
    // The replacement made while inactive is not delivered later; a is gathered because of this
    // new one.
    a->ReplacePosition(2);
    EXPECT_EQ((std::vector<int>{0}), Collected(*collector));
}

TEST(Collector, ReplacementsStillReachTheOtherGroupsOfAnIndexWhenOneCollectorStops) {
    TestContext context;
    auto onPosition = context.CreateCollector(ecs::Matcher::AllOf({Index::Position}).Added());
    auto onBoth = context.CreateCollector(ecs::Matcher::AllOf({Index::Position, Index::Velocity}).Added());
    // Equal matchers share one group, so onBoth and twiceOnBoth observe the same group while
    // onPosition observes another.
    auto twiceOnBoth = context.CreateCollector(ecs::Matcher::AllOf({Index::Position, Index::Velocity}).Added());
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(0);
    entity->AddVelocity(0);
    for (auto* collector : {onPosition.get(), onBoth.get(), twiceOnBoth.get()}) collector->ClearCollectedEntities();

    onPosition->Deactivate();
    onBoth->Deactivate();
    entity->ReplacePosition(1);
    EXPECT_EQ(1, twiceOnBoth->Count()) << "its group still has an observer";
    twiceOnBoth->Deactivate();
    onPosition->Activate();
    // The group on both components has no active collector left, yet the replacement must still
    // reach the Position group.
    entity->ReplacePosition(2);
    EXPECT_EQ(1, onPosition->Count());
    EXPECT_EQ(0, onBoth->Count());
}

} // namespace
} // namespace ecstest
