/*
 * Tests an index that finds one entity by a key, here the value of its health component. The
 * fixture builds the index over the group of entities with Health and hands it to the context. The
 * tests then only add, replace or destroy, and expect lookups to follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ecs/EcsException.h"
#include "ecs/Matcher.h"
#include "ecs/PrimaryEntityIndex.h"
#include "TestContext.h"

namespace ecstest {
namespace {

using HealthIndex = ecs::PrimaryEntityIndex<TestEntity, int>;

class PrimaryEntityIndexTest : public ::testing::Test {
protected:
    void SetUp() override {
        context.CreateEntity()->AddHealth(7); // indexed from the start
        auto index = std::make_unique<HealthIndex>(
            "Health", context.GetGroup(ecs::Matcher::AllOf({Index::Health})),
            [](TestEntity* entity, ecs::IComponent* component) {
                // The component passed in is preferred to the entity's current one, so a key can
                // also be read from a component the entity does not hold at that moment.
                return static_cast<HealthComponent*>(component ? component : entity->GetComponent(Index::Health))->value;
            });
        // The plain pointer must be taken before the move below, which empties the unique_ptr and
        // gives the index to the context.
        health = index.get();
        context.AddEntityIndex(std::move(index));
    }

    TestEntity* WithHealth(int value) {
        TestEntity* entity = context.CreateEntity();
        entity->AddHealth(value);
        return entity;
    }

    TestContext context;
    HealthIndex* health = nullptr;
};

TEST_F(PrimaryEntityIndexTest, FindsTheEntityOfAKeyAndFollowsReplacementAndDestruction) {
    // Key 7 belongs to the entity made in SetUp before the index existed, the first of this
    // context.
    EXPECT_EQ(0, health->GetEntity(7)->CreationIndex());
    TestEntity* entity = WithHealth(3);
    EXPECT_EQ(entity, health->GetEntity(3));
    EXPECT_EQ(nullptr, health->GetEntity(4));

    // The value is set before the component is handed over, so the index sees key 4 during the
    // replacement, not the default 0.
    entity->ReplaceComponent(Index::Health, [&] {
        auto* component = entity->CreateComponent<HealthComponent>(Index::Health);
        component->value = 4;
        return component;
    }());
    EXPECT_EQ(nullptr, health->GetEntity(3));
    EXPECT_EQ(entity, health->GetEntity(4));

    entity->Destroy();
    EXPECT_EQ(nullptr, health->GetEntity(4));
    EXPECT_EQ(1, context.ReusableEntitiesCount()) << "the index let go of it";
}

TEST_F(PrimaryEntityIndexTest, ASecondEntityForATakenKeyIsAnError) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    WithHealth(3);
    try {
        WithHealth(3);
        FAIL();
    } catch (const ecs::EcsException& error) {
        EXPECT_EQ("Entity for key '3' already exists in index 'Health'!", error.Message());
    }
}

TEST_F(PrimaryEntityIndexTest, NamesAreUniquePerContext) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    EXPECT_EQ(health, &context.GetEntityIndex("Health"));
    EXPECT_THROW(context.GetEntityIndex("Nope"), ecs::EcsException);
    // The name alone clashes: this index watches another group and has another key function.
    EXPECT_THROW(context.AddEntityIndex(std::make_unique<HealthIndex>(
                     "Health", context.GetGroup(ecs::Matcher::AllOf({Index::Velocity})),
                     [](TestEntity*, ecs::IComponent*) { return 0; })),
                 ecs::EcsException);
}

} // namespace
} // namespace ecstest
