/*
 * Checks entity numbering, reuse of entity objects after Reset, and how an EntityRef notices that
 * its entity is gone. Reset empties the context and starts the numbers again, so a reused object
 * can look just like the earlier entity. References therefore compare a version besides the
 * pointer. Entities that a collector still retains stay out of reuse, across a Reset as well,
 * until they are released.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ecs/Collector.h"
#include "ecs/EcsException.h"
#include "ecs/EntityRef.h"
#include "ecs/Matcher.h"
#include "TestContext.h"

namespace ecstest {
namespace {

TEST(Context, NumbersEntitiesFromItsStartValueAndResetRestartsTheNumbering) {
    TestContext context(5);
    std::vector<TestEntity*> first;
    for (int i = 0; i < 3; ++i) first.push_back(context.CreateEntity());
    EXPECT_EQ(5, first[0]->CreationIndex());
    EXPECT_EQ(7, first[2]->CreationIndex());
    first[0]->AddPosition(1);
    // Made after the Position was added, so the group has one member that Reset has to take out.
    auto group = context.GetGroup(ecs::Matcher::AllOf({Index::Position}));

    context.Reset();
    EXPECT_EQ(0, context.Count());
    EXPECT_EQ(0, group.Count());
    EXPECT_FALSE(first[1]->IsEnabled());
    // The first three got 5, 6 and 7; after the reset the count starts at 5 again, not at 8.
    EXPECT_EQ(5, context.CreateEntity()->CreationIndex());
}

TEST(EntityRef, StaleReferenceReadsAsGoneAfterResetAndReuse) {
    TestContext context;
    TestEntity* target = context.CreateEntity();
    TestEntity* holder = context.CreateEntity();
    ecs::EntityRef<TestEntity> owner = target;
    ecs::EntityRef<TestEntity> self = holder;
    EXPECT_EQ(target, owner.Get());

    context.Reset();
    // Same objects, same numbers: without the version check the references would follow them.
    TestEntity* reusedA = context.CreateEntity();
    TestEntity* reusedB = context.CreateEntity();
    // Either object may be handed out first, so both orders are accepted. What matters is that
    // both old objects are in use again.
    ASSERT_TRUE((reusedA == target || reusedA == holder) && (reusedB == target || reusedB == holder));
    EXPECT_EQ(target->CreationIndex(), reusedA == target ? 0 : 1);

    EXPECT_EQ(nullptr, owner.Get());
    EXPECT_EQ(nullptr, static_cast<TestEntity*>(self));
    EXPECT_TRUE(owner.IsGone());
    // A reference that was never set is empty but not gone; only one that lost its entity is.
    EXPECT_FALSE(ecs::EntityRef<TestEntity>().IsGone());
    ecs::EntityRef<TestEntity> fresh = reusedA;
    EXPECT_EQ(reusedA, fresh.Get());
}

TEST(EntityRef, ReadsAsGoneAsSoonAsTheEntityIsDestroyedEvenWhileRetained) {
    TestContext context;
    auto collector = context.CreateCollector(ecs::Matcher::AllOf({Index::Tag}).Removed());
    TestEntity* entity = context.CreateEntity();
    entity->SetTag(true);
    ecs::EntityRef<TestEntity> ref = entity;
    entity->Destroy();
    // The removal of Tag during Destroy made the collector retain the entity, so the object is
    // still held while the reference already reads null.
    EXPECT_TRUE(entity->IsRetainedBy(collector.get()));
    EXPECT_EQ(nullptr, ref.Get());
    EXPECT_FALSE(ref == entity);
}

TEST(Context, ResetWithRetainedEntitiesKeepsThemOutOfThePoolUntilReleased) {
    TestContext context;
    auto collector = context.CreateCollector(ecs::Matcher::AllOf({Index::Health}).Added());
    TestEntity* gathered = context.CreateEntity();
    gathered->AddHealth(1);
    context.CreateEntity();
    context.Reset();
    EXPECT_EQ(1, context.RetainedEntitiesCount());
    EXPECT_EQ(1, context.ReusableEntitiesCount());
    // The one reusable object is the second entity, so that one is handed out. Once the collector
    // lets go, the gathered entity is the next.
    EXPECT_NE(gathered, context.CreateEntity());
    collector->ClearCollectedEntities();
    EXPECT_EQ(gathered, context.CreateEntity());
}

} // namespace
} // namespace ecstest
