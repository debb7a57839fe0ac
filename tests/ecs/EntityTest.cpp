/*
 * Pins down how entities treat their components: pooling of component objects, the text of misuse
 * errors, and the order and timing of removals when an entity is destroyed. Each test builds its
 * own context, so entity numbers and pools start afresh and can be checked exactly. The two
 * observers are attached to groups and called in the middle of a removal, which lets the tests
 * see, or change, an entity that is only partly taken apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ecs/Collector.h"
#include "ecs/EcsException.h"
#include "ecs/Group.h"
#include "ecs/IGroupObserver.h"
#include "ecs/Matcher.h"
#include "TestContext.h"

namespace ecstest {
namespace {

// Runs `action` and returns the thrown EcsException's what(); fails the test when nothing is thrown.
template <typename F> std::string ErrorOf(F&& action) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    try {
        action();
    } catch (const ecs::EcsException& error) {
        return error.what();
    }
    // ADD_FAILURE records the failure without returning, which a function with a return value
    // needs; the ASSERT macros only work in void functions.
    ADD_FAILURE() << "no EcsException";
    return {};
}

TEST(Entity, ReplacedAndRemovedComponentsAreReusedFromThePool) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1);
    PositionComponent* first = entity->position();

    entity->ReplacePosition(2);
    PositionComponent* second = entity->position();
    // The two differ because the pool was still empty when the replacement was fetched: the old
    // object goes back only once the new one has been taken.
    EXPECT_NE(first, second);
    EXPECT_EQ(2, second->x);

    // The replaced object went back to the pool and is handed out next.
    entity->RemoveComponent(Index::Position);
    // The pool now holds `first`, returned by the replace, with `second`, returned by the removal,
    // on top. The next add therefore gets `second`, and the one after it `first`.
    TestEntity* other = context.CreateEntity();
    other->AddPosition(3);
    EXPECT_EQ(second, other->position()) << "last pooled object first";
    EXPECT_EQ(3, other->position()->x);
    entity->AddPosition(4);
    EXPECT_EQ(first, entity->position());
}

TEST(Entity, MisuseRaisesErrorsNamingComponentAndEntity) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1);

    // The whole text is compared, including the entity's number and its component list, so a
    // change of wording in the library shows up here.
    EXPECT_EQ("Cannot add component 'Position' to Entity_0(Position)!\n"
              "You should check if an entity already has the component before adding it or use "
              "entity.ReplacePosition().",
              ErrorOf([&] { entity->AddPosition(2); }));
    EXPECT_EQ("Cannot remove component 'Velocity' from Entity_0(Position)!\n"
              "You should check if an entity has the component before removing it.",
              ErrorOf([&] { entity->RemoveComponent(Index::Velocity); }));
    EXPECT_EQ("Cannot get component 'Health' from Entity_0(Position)!\n"
              "You should check if an entity has the component before getting it.",
              ErrorOf([&] { entity->GetComponent(Index::Health); }));
    EXPECT_EQ(1, entity->position()->x) << "a failed add leaves the component in place";

    entity->Destroy();
    // Only a fragment is looked for here; find gives npos when it is missing.
    EXPECT_NE(std::string::npos, ErrorOf([&] { entity->AddVelocity(1); }).find("The entity is destroyed"));
    EXPECT_NE(std::string::npos, ErrorOf([&] { entity->Destroy(); }).find("already destroyed"));
}

TEST(Entity, FailedAddGivesThePooledComponentBack) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1);
    EXPECT_THROW(entity->AddPosition(2), ecs::EcsException);
    // The one pooled object is the one fetched for the failed add. The component holding 1 is
    // still on the entity and so is not counted; a size of 0 would mean the fetched object had
    // leaked.
    EXPECT_EQ(1u, context.GetComponentPool(Index::Position).size());
}

// Records the removals a group reports, with the value the removed component still held.
class RemovalRecorder final : public ecs::IGroupObserver {
public:
    void OnEntityRemoved(ecs::Group&, ecs::Entity* entity, int index, ecs::IComponent* component) override {
        // Only Position has its value written out, cast to int so that 7 reads "7" and not
        // "7.000000". Other components leave just their name.
        std::string value = index == Index::Position
                                ? std::to_string(static_cast<int>(static_cast<PositionComponent*>(component)->x))
                                : "";
        log.push_back(std::string(ComponentNames[static_cast<std::size_t>(index)]) + value +
                      (entity->IsEnabled() ? " live" : " dead"));
    }
    std::vector<std::string> log;
};

TEST(Entity, DestroyRemovesEachComponentInIndexOrderWhileStillLive) {
    TestContext context;
    RemovalRecorder recorder;
    // Observers are attached, and components added below, with Tag first and Position last. The
    // log comes out the other way round, so its order can only come from the component indices.
    for (int index : {Index::Tag, Index::Health, Index::Position})
        context.GetGroup(ecs::Matcher::AllOf({index})).Raw().AddObserver(&recorder);
    auto removed = context.CreateCollector(ecs::Matcher::AllOf({Index::Health}).Removed());

    TestEntity* entity = context.CreateEntity();
    entity->SetTag(true);
    entity->AddHealth(5);
    entity->AddPosition(7);
    entity->Destroy();

    // Removed one by one, each seen by its group with the removed value still readable.
    EXPECT_EQ((std::vector<std::string>{"Position7 live", "Health live", "Tag live"}), recorder.log);
    // ASSERT stops the test here if nothing was collected, before the next line reads element 0.
    // The collector still lists the entity although it is already destroyed.
    ASSERT_EQ(1, removed->Count());
    EXPECT_EQ(entity, removed->CollectedEntities()[0]);
    EXPECT_EQ(0, entity->ComponentCount());
    EXPECT_FALSE(entity->IsEnabled());
    EXPECT_EQ(0, context.Count());
}

// Adds a Tag to the entity whose Position is being removed.
class TagOnRemoval final : public ecs::IGroupObserver {
public:
    void OnEntityRemoved(ecs::Group&, ecs::Entity* entity, int, ecs::IComponent*) override {
        // Runs inside Destroy, between the removal of Position and that of the components after
        // it.
        static_cast<TestEntity*>(entity)->SetTag(true);
    }
};

TEST(Entity, DestroyAlsoRemovesAComponentAnObserverAddsAheadMeanwhile) {
    TestContext context;
    TagOnRemoval tagger;
    context.GetGroup(ecs::Matcher::AllOf({Index::Position})).Raw().AddObserver(&tagger);
    auto tagRemoved = context.CreateCollector(ecs::Matcher::AllOf({Index::Tag}).Removed());

    TestEntity* entity = context.CreateEntity();
    entity->AddPosition(1);
    entity->AddHealth(2);
    entity->Destroy();

    // Destroy has to look at each index when it reaches it. Working from a list of components made
    // at the start, Position and Health, it would miss the Tag and leave a count of 1.
    EXPECT_EQ(0, entity->ComponentCount());
    EXPECT_EQ("Entity_0()", entity->ToString());
    EXPECT_EQ(1, tagRemoved->Count()) << "the Tag added during the destruction was removed too";
}

TEST(Entity, ToStringListsHeldComponentsInIndexOrder) {
    // The argument is the number given to the first entity, hence Entity_12 below.
    TestContext context(12);
    TestEntity* entity = context.CreateEntity();
    // Tag is set before Position, yet Position is printed first, so the text does not depend on
    // the order of adding.
    entity->SetTag(true);
    entity->AddPosition(0);
    EXPECT_EQ("Entity_12(Position, Tag)", entity->ToString());
}

} // namespace
} // namespace ecstest
