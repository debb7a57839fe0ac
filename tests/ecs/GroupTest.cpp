/*
 * Exercises matchers and the groups a context builds from them: which matchers share a group, in
 * what order members are walked, what a walk sees when membership changes under it, and which
 * calls observers get. The tests never add to or remove from a group directly. They fetch it
 * through GetGroup, change components on entities of their own TestContext, and read the group
 * again. Members are mostly compared by creation index, which starts at 0 in a fresh context and
 * so gives fixed expected numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ecs/EcsException.h"
#include "ecs/Group.h"
#include "ecs/IGroupObserver.h"
#include "ecs/Matcher.h"
#include "TestContext.h"

namespace ecstest {
namespace {

// Keeps the group's own iteration order and does not sort, so a comparison with the result checks
// order as well as membership.
std::vector<int> CreationIndices(const ecs::TypedGroup<TestEntity>& group) {
    std::vector<int> indices;
    for (TestEntity* entity : group) indices.push_back(entity->CreationIndex());
    return indices;
}

TEST(Matcher, EqualIndexSetsShareOneGroup) {
    TestContext context;
    // Compares the underlying group by address, so equality here means the very same object and
    // not just equal members.
    auto groupOf = [&](const ecs::Matcher& matcher) { return &context.GetGroup(matcher).Raw(); };
    ecs::Group* group = groupOf(ecs::Matcher::AllOf({Index::Velocity, Index::Position}));
    // Order, repeats and nesting of all-of matchers do not count: each form reduces to the same
    // two indices.
    EXPECT_EQ(group, groupOf(ecs::Matcher::AllOf({Index::Position, Index::Velocity, Index::Position})));
    EXPECT_EQ(group, groupOf(ecs::Matcher::AllOf({ecs::Matcher::AllOf({Index::Position}),
                                                   ecs::Matcher::AllOf({Index::Velocity})})));
    EXPECT_NE(group, groupOf(ecs::Matcher::AnyOf({Index::Position, Index::Velocity})));
    EXPECT_NE(group, groupOf(ecs::Matcher::AllOf({Index::Position}).NoneOf({Index::Velocity})));
    // Five lookups leave three groups: all-of both, any-of both, and Position without Velocity.
    EXPECT_EQ(3, context.GroupCount());
}

TEST(Matcher, MatchesAllAnyAndNoneSets) {
    struct Case {
        bool position, velocity, health, tag;
        bool expected;
    };
    // AllOf(Position).AnyOf(Velocity, Health).NoneOf(Tag)
    const Case cases[] = {
        {true, true, false, false, true},   {true, false, true, false, true}, {true, false, false, false, false},
        {false, true, true, false, false},  {true, true, true, true, false},
    };
    // Case three has Position alone and fails the any-of part, case four lacks Position, and case
    // five meets both parts but is rejected for its tag.
    const ecs::Matcher matcher =
        ecs::Matcher::AllOf({Index::Position}).AndAnyOf({Index::Velocity, Index::Health}).NoneOf({Index::Tag});
    TestContext context;
    for (const Case& c : cases) {
        TestEntity* entity = context.CreateEntity();
        if (c.position) entity->AddPosition(0);
        if (c.velocity) entity->AddVelocity(0);
        if (c.health) entity->AddHealth(0);
        entity->SetTag(c.tag);
        EXPECT_EQ(c.expected, matcher.Matches(*entity)) << entity->ToString();
    }
    // The matcher is const, so the names that ToString prints are set on a copy.
    ecs::Matcher named = matcher;
    named.SetComponentNames(ComponentNames);
    EXPECT_EQ("AllOf(Position).AnyOf(Velocity, Health).NoneOf(Tag)", named.ToString());
}

TEST(Group, OrderIsCreationOrderWhateverTheJoinOrderAndStableWhenOthersLeave) {
    TestContext context;
    auto group = context.GetGroup(ecs::Matcher::AllOf({Index::Position}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 6; ++i) entities.push_back(context.CreateEntity());
    // A group that simply appended on joining would be walked as 4, 1, 5, 0, 3, 2.
    for (int i : {4, 1, 5, 0, 3, 2}) entities[static_cast<std::size_t>(i)]->AddPosition(0);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5}), CreationIndices(group));

    // Two ways to leave: entity 1 only loses the component and can rejoin below, while entity 4 is
    // destroyed.
    entities[1]->RemoveComponent(Index::Position);
    entities[4]->Destroy();
    EXPECT_EQ((std::vector<int>{0, 2, 3, 5}), CreationIndices(group));

    entities[1]->AddPosition(0);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5}), CreationIndices(group)) << "rejoining takes the old place";

    // Many leave (the holes get squeezed out); the order of the rest holds.
    std::vector<TestEntity*> more;
    // These take creation indices 6 to 105, all behind the first six, so once they have left the
    // expected list is the same as before.
    for (int i = 0; i < 100; ++i) {
        more.push_back(context.CreateEntity());
        more.back()->AddPosition(0);
    }
    for (TestEntity* entity : more) entity->RemoveComponent(Index::Position);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 5}), CreationIndices(group));
}

TEST(Group, WalkingWhileEntitiesJoinAndLeaveVisitsEachMemberAtMostOnce) {
    TestContext context;
    auto group = context.GetGroup(ecs::Matcher::AllOf({Index::Position}));
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 40; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddPosition(static_cast<float>(i));
    }
    std::vector<int> visited;
    // The body removes the entity the iterator stands on, so the walk must survive changes to the
    // group it is walking.
    for (TestEntity* entity : group) {
        visited.push_back(entity->CreationIndex());
        // Leave, and make the group squeeze its holes, and let an earlier and a later entity rejoin.
        entity->RemoveComponent(Index::Position);
        // At this point 0 to 20 have all left. The odd entities from 21 on leave before they are
        // reached, then 3 rejoins behind the walk and 25 ahead of it.
        if (entity->CreationIndex() == 20) {
            for (int i = 21; i < 40; i += 2) entities[static_cast<std::size_t>(i)]->RemoveComponent(Index::Position);
            entities[3]->AddPosition(0);
            entities[25]->AddPosition(0);
        }
    }
    // Expected are 0 to 20, then 22, 24, 25, 26, 28 and so on to 38. Entity 25 is met at its old
    // place between 24 and 26, while 3 is not met again because the walk has passed its place.
    std::vector<int> expected;
    for (int i = 0; i <= 20; ++i) expected.push_back(i);
    for (int i = 22; i < 40; i += 2) {
        expected.push_back(i);
        if (i == 24) expected.push_back(25);
    }
    EXPECT_EQ(expected, visited);
    // Every visited entity removed itself, so only 3, which rejoined after its visit, is left.
    EXPECT_EQ((std::vector<int>{3}), CreationIndices(group));
}

// Logs which group told it of which change, by the group's position in `groups`.
class GroupLog final : public ecs::IGroupObserver {
public:
    explicit GroupLog(const std::vector<ecs::Group*>& groups) : _groups(groups) {}
    void OnEntityAdded(ecs::Group& group, ecs::Entity*, int, ecs::IComponent*) override { Log(group, "+"); }
    void OnEntityRemoved(ecs::Group& group, ecs::Entity*, int, ecs::IComponent*) override { Log(group, "-"); }
    std::vector<std::string> log;

private:
    // Finds the group by address and appends the sign and its position, for example "+2". A group
    // that is not in the list logs nothing, and one listed twice would be logged twice.
    void Log(const ecs::Group& group, const char* change) {
        for (std::size_t i = 0; i < _groups.size(); ++i)
            if (_groups[i] == &group) log.push_back(change + std::to_string(i));
    }
    // Held by reference, so the vector must outlive this log.
    const std::vector<ecs::Group*>& _groups;
};

TEST(Group, ManyGroupsOnOneIndexAllFollowTheEntityAndTellTheirObserversInGroupOrder) {
    TestContext context;
    const std::vector<ecs::Matcher> matchers = ManyMatchersOnPosition();
    std::vector<ecs::Group*> groups;
    for (const ecs::Matcher& matcher : matchers) groups.push_back(&context.GetGroup(matcher).Raw());
    // As many groups as matchers means that no two matchers share one. The checks below need this,
    // since a shared group would be logged at two positions for one change.
    ASSERT_EQ(19, context.GroupCount());
    GroupLog log(groups);
    for (ecs::Group* group : groups) group->AddObserver(&log);

    // Each change is told once per group whose membership it changed, in group order, and leaves
    // every group agreeing with its matcher.
    TestEntity* entity = context.CreateEntity();
    // The steps are stored as functions so that membership can be recorded just before each one
    // runs. Their order matters: step 3, the replacement, is treated specially below.
    const std::function<void()> steps[] = {
        [&] { entity->AddPosition(1); },  [&] { entity->AddVelocity(1); }, [&] { entity->SetTag(true); },
        [&] { entity->ReplacePosition(2); }, [&] { entity->RemoveComponent(Index::Velocity); },
        [&] { entity->Destroy(); },
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        std::vector<bool> before;
        for (ecs::Group* group : groups) before.push_back(group->ContainsEntity(entity));
        log.log.clear();
        steps[step]();
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // A destroyed entity counts as a member of nothing, and its components are not asked
            // for then.
            const bool member = entity->IsEnabled() && matchers[i].Matches(*entity);
            EXPECT_EQ(member, groups[i]->ContainsEntity(entity)) << "step " << step << ", group " << i;
            // The context holds only this entity, so a group's count is 1 or 0.
            EXPECT_EQ(member ? 1 : 0, groups[i]->Count()) << "step " << step << ", group " << i;
            // A replacement leaves membership as it was, so comparing with the state before would
            // expect no calls at all.
            if (step == 3 && member) {
                expected.push_back("-" + std::to_string(i)); // a replacement: left and joined again
                continue;
            }
            // In step 1, for example, adding Velocity puts the entity out of group 1, Position
            // without Velocity, which gives "-1", while group 0, Position alone, keeps it and
            // gives nothing.
            if (member != before[i]) expected.push_back((member ? "+" : "-") + std::to_string(i));
        }
        if (step == 3) {
            // Told group by group: every removal of a group, then its addition.
            std::vector<std::string> paired;
            // Puts the matching addition after each removal: "-0", "-2" becomes "-0", "+0", "-2",
            // "+2". The substr(1) drops the sign and keeps the position.
            for (const std::string& removal : expected) {
                paired.push_back(removal);
                paired.push_back("+" + removal.substr(1));
            }
            expected = paired;
        }
        EXPECT_EQ(expected, log.log) << "step " << step;
    }
}

TEST(Group, SingleEntityIsNullWhenEmptyAndAnErrorWhenAmbiguous) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    TestContext context;
    auto group = context.GetGroup(ecs::Matcher::AllOf({Index::Health}));
    EXPECT_EQ(nullptr, group.GetSingleEntity());
    TestEntity* a = context.CreateEntity();
    a->AddHealth(1);
    EXPECT_EQ(a, group.GetSingleEntity());
    context.CreateEntity()->AddHealth(2);
    try {
        group.GetSingleEntity();
        FAIL();
    } catch (const ecs::EcsException& error) {
        // The message ends with the count, and the members themselves follow in the hint, one per
        // line in group order.
        EXPECT_EQ("Cannot get the single entity from Group(AllOf(Health))!\nGroup contains 2 entities:",
                  error.Message());
        EXPECT_EQ("Entity_0(Health)\nEntity_1(Health)", error.Hint());
    }
}

TEST(Group, MadeLateItHoldsTheEntitiesThatAlreadyMatch) {
    TestContext context;
    context.CreateEntity()->AddVelocity(1);
    TestEntity* match = context.CreateEntity();
    match->AddVelocity(1);
    match->AddPosition(1);
    // The group is first asked for after the components were added, so no later change reports the
    // match and it has to be filled from the entities that exist.
    auto group = context.GetGroup(ecs::Matcher::AllOf({Index::Position, Index::Velocity}));
    EXPECT_EQ(1, group.Count());
    EXPECT_TRUE(group.ContainsEntity(match));
}

TEST(Group, NeedsAnAllOfOrAnyOfIndex) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    TestContext context;
    // A matcher with only a none-of set names no component that a member has, and asking for its
    // group throws.
    EXPECT_THROW(context.GetGroup(ecs::Matcher().NoneOf({Index::Tag})), ecs::EcsException);
}

} // namespace
} // namespace ecstest
