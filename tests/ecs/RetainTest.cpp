/*
 * Tests how entities count their owners. An owner is known by its address, may retain an entity
 * once, and must release it before a destroyed entity can be handed out again. The context itself
 * holds one of the counts while the entity lives.
 */
#include <gtest/gtest.h>

#include "ecs/EcsException.h"
#include "TestContext.h"

namespace ecstest {
namespace {

TEST(Retain, EachOwnerRetainsOnceAndReleasesOnlyWhatItRetained) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    // Only the addresses of these two ints matter, as two distinct owners.
    int ownerA = 0;
    int ownerB = 0;

    entity->Retain(&ownerA);
    EXPECT_EQ(2, entity->RetainCount()) << "the context is an owner too";
    try {
        entity->Retain(&ownerA);
        FAIL() << "retaining twice must fail";
    } catch (const ecs::EcsException& error) {
        EXPECT_NE(std::string::npos, error.Message().find("Entity is already retained by this object!"));
        EXPECT_EQ("The entity must be released by this object first.", error.Hint());
    }

    entity->Release(&ownerA);
    try {
        entity->Release(&ownerA);
        FAIL() << "releasing an owner twice must fail";
    } catch (const ecs::EcsException& error) {
        EXPECT_NE(std::string::npos, error.Message().find("Entity is not retained by this object!"));
        EXPECT_EQ("An entity can only be released from objects that retain it.", error.Hint());
    }
    EXPECT_THROW(entity->Release(&ownerB), ecs::EcsException);
    // The failed calls changed nothing: what is left is the context's own count.
    EXPECT_EQ(1, entity->RetainCount());
}

TEST(Retain, DestroyedEntityIsReusedOnlyAfterItsLastOwnerReleasedIt) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    int owner = 0;
    entity->Retain(&owner);
    entity->Destroy();

    EXPECT_EQ(1, context.RetainedEntitiesCount());
    EXPECT_EQ(0, context.ReusableEntitiesCount());
    // This second entity takes creation index 1, which is why the reused one gets 2 below.
    EXPECT_NE(entity, context.CreateEntity()) << "still retained: not handed out again";

    entity->Release(&owner);
    // The last release moves the entity from the retained to the reusable ones, with no further
    // call on the context.
    EXPECT_EQ(0, context.RetainedEntitiesCount());
    EXPECT_EQ(1, context.ReusableEntitiesCount());
    TestEntity* reused = context.CreateEntity();
    EXPECT_EQ(entity, reused);
    EXPECT_EQ(2, reused->CreationIndex()) << "reuse takes the next number";
    EXPECT_TRUE(reused->IsEnabled());
}

} // namespace
} // namespace ecstest
