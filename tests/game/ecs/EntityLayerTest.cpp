/*
 * Exercises entities through their typed accessors: references held in component fields, flags,
 * add and replace, lookups by key, and the cleanup systems. Entity objects are reused after
 * destruction, so several tests destroy an entity, obtain the same object again and check that
 * older references do not follow it. Most tests build their own Contexts, which keeps entity
 * counts and creation indices independent between them. Where a failure is expected, a
 * ScopedAssertHandler must be alive first, so that it arrives as an exception.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "ecs/EcsException.h"
#include "ecsgen/CleanupSystems.h"
#include "ecsgen/Contexts.h"

namespace Velmora {
namespace {

TEST(EntityFields, StaleReferenceReadsAsGoneAfterTheGameContextIsResetAndItsEntityReused) {
    Contexts contexts;
    GameEntity* spawnPoint = contexts.game.CreateEntity();
    contexts.meta.SetAllFieldPoints({spawnPoint}, {}, {});

    // A level change: every Game entity destroyed, numbering restarted, the same object handed out again.
    contexts.game.Reset();
    GameEntity* newcomer = contexts.game.CreateEntity();
    // These two asserts establish the hard case: the new entity has both the old address and the
    // old creation index, 0. Neither value can tell the two apart, yet the reference kept in the
    // Meta context, which was not reset, must still read as null.
    ASSERT_EQ(spawnPoint, newcomer);
    ASSERT_EQ(0, newcomer->CreationIndex());
    EXPECT_EQ(nullptr, contexts.meta.allFieldPoints()->ballSpawnPoints[0].Get());
}

TEST(EntityFields, ReferenceOnASurvivingEntityDoesNotFollowTheReusedObject) {
    Contexts contexts;
    GameEntity* enemy = contexts.game.CreateEntity();
    GameEntity* target = contexts.game.CreateEntity();
    enemy->AddEnemy(static_cast<EnemyState>(0), target, nullptr);
    target->Destroy();
    // Confirms that the destroyed object really is handed out again; otherwise the null read below
    // would not prove that the reference ignores the new occupant.
    ASSERT_EQ(target, contexts.game.CreateEntity());
    EXPECT_EQ(nullptr, enemy->enemy()->destinationTarget.Get());
    EXPECT_TRUE(enemy->enemy()->destinationTarget.IsGone());
    // A reference that was null from the start is not gone. IsGone() therefore separates a target
    // that was destroyed from one that was never given, while Get() alone returns null for a
    // destroyed target.
    EXPECT_FALSE(enemy->enemy()->shootingPointTarget.IsGone());
}

TEST(EntityFields, ListsOfEntitiesKeepTheirOrderAndDropNothingSilently) {
    Contexts contexts;
    GameEntity* a = contexts.game.CreateEntity();
    GameEntity* b = contexts.game.CreateEntity();
    contexts.meta.SetAllFieldPoints({a, b}, {}, {b});
    b->Destroy();
    const auto& points = contexts.meta.allFieldPoints()->ballSpawnPoints;
    // The list still has two slots after b is destroyed, and slot 1 reads as null. Positions stay
    // stable, so code walking such a list has to check each entry.
    ASSERT_EQ(2u, points.size());
    EXPECT_EQ(a, points[0].Get());
    EXPECT_EQ(nullptr, points[1].Get());
}

TEST(Flags, UseTheSharedInstanceAndSetOnlyOnChange) {
    Contexts contexts;
    GameEntity* ball = contexts.game.CreateEntity();
    ball->isPickableBall(true);
    // The repeated call must do nothing, since adding a component that is already present is an
    // error. No ScopedAssertHandler is in place here, so such an error would not arrive as an
    // exception.
    ball->isPickableBall(true);
    // The flag carries no data of its own per entity: the stored component is the static one on
    // GameEntity, hence the comparison by address.
    EXPECT_EQ(&GameEntity::pickableBallComponent, ball->GetComponent(GameComponentsLookup::PickableBall));
    ball->isPickableBall(false);
    ball->isPickableBall(false);
    EXPECT_FALSE(ball->isPickableBall());

    MetaEntity* meta = contexts.meta.CreateEntity();
    meta->flagCloudSaveSyncCompleted(true);
    EXPECT_TRUE(meta->HasComponent(MetaComponentsLookup::CloudSaveSyncCompleted));
    EXPECT_EQ(1, contexts.meta.GetGroup(MetaMatcher::CloudSaveSyncCompleted()).Count());
}

TEST(Accessors, AddingAPresentComponentIsAnErrorNamingIt) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    Contexts contexts;
    GameEntity* entity = contexts.game.CreateEntity();
    entity->AddMoving(1);
    try {
        entity->AddMoving(2);
        FAIL();
    } catch (const ecs::EcsException& error) {
        EXPECT_NE(std::string::npos, error.Message().find("Cannot add component 'Moving'"));
        EXPECT_NE(std::string::npos, error.Hint().find("entity.ReplaceMoving()"));
    }
    // The rejected add leaves the entity usable, and replacing, as the hint suggests, overwrites
    // the present value with 3.
    entity->ReplaceMoving(3);
    EXPECT_EQ(3, entity->moving()->speed);
}

TEST(PrimaryIndices, FindTheBoundEntityAndForgetItWhenDestroyed) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    Contexts contexts;
    // Keys are only compared, never used: any distinct addresses do.
    int storage[2] = {};
    auto* collider = reinterpret_cast<engine::Collider*>(&storage[0]);
    auto* sceneObject = reinterpret_cast<engine::SceneObject*>(&storage[1]);
    GameEntity* entity = contexts.game.CreateEntity();
    entity->AddCollider(collider);
    entity->AddSceneObject(sceneObject);

    EXPECT_EQ(entity, contexts.game.GetEntityWithCollider(collider));
    EXPECT_EQ(entity, contexts.game.GetEntityWithSceneObject(sceneObject));
    // A key without an entry gives null rather than an error, so callers have to check the result.
    EXPECT_EQ(nullptr, contexts.game.GetEntityWithSphereCollider(nullptr));

    // Destroying the entity must also release its keys. If the index kept the scene object's
    // entry, the rebinding to a new entity further down would already fail, before the deliberate
    // duplicate.
    entity->Destroy();
    EXPECT_EQ(nullptr, contexts.game.GetEntityWithSceneObject(sceneObject));
    EXPECT_EQ(nullptr, contexts.game.GetEntityWithCollider(collider));

    // Binding a second entity to the same scene object is an error of the index.
    contexts.game.CreateEntity()->AddSceneObject(sceneObject);
    EXPECT_THROW(contexts.game.CreateEntity()->AddSceneObject(sceneObject), ecs::EcsException);
}

TEST(CleanupFeatures, DestroyTheirEntitiesInTheirOrder) {
    Contexts contexts;
    InputCleanupSystems input(contexts);
    ASSERT_EQ(3u, input.Members().size());
    // Binding each member to a reference lets typeid report the object's actual class rather than
    // ISystem, which is how the order of the systems is verified.
    const ecs::ISystem& first = *input.Members()[0];
    const ecs::ISystem& second = *input.Members()[1];
    const ecs::ISystem& third = *input.Members()[2];
    EXPECT_EQ(typeid(DestroyTriggerInputSystem), typeid(first));
    EXPECT_EQ(typeid(DestroySwipeInputSystem), typeid(second));
    EXPECT_EQ(typeid(DestroyDragInputInputSystem), typeid(third));

    InputEntity* screen = contexts.input.CreateEntity();
    screen->isScreenInput(true);
    contexts.input.CreateEntity()->AddTrigger(nullptr, nullptr, static_cast<CollisionEventType>(0));
    contexts.input.CreateEntity()->AddTrigger(nullptr, nullptr, static_cast<CollisionEventType>(2));
    contexts.input.SetSwipe({0, 1});
    contexts.input.CreateEntity()->AddDragInput({1, 1});
    // Five entities exist at this point: the screen, two triggers, a swipe and a drag. Four are
    // destroyed and the screen stays, because it carries none of the three cleaned components. The
    // triggers have different event types, so that value does not affect the cleanup.
    input.Cleanup();
    EXPECT_EQ(1, contexts.input.Count());
    EXPECT_TRUE(screen->IsEnabled());

    MetaCleanupSystems meta(contexts);
    contexts.meta.CreateEntity()->AddSignal(nullptr);
    contexts.meta.CreateEntity()->AddSignal(nullptr);
    meta.Cleanup();
    EXPECT_EQ(0, contexts.meta.Count());
}

} // namespace
} // namespace Velmora
