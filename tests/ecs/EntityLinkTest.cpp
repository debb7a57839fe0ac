/*
 * Checks that a link between a scene object and an entity holds the entity for as long as it
 * lasts. One test follows an entity through destruction, unlinking and reuse, then the errors for
 * linking or unlinking twice; the other destroys the scene object with the link still in place.
 */
#include <gtest/gtest.h>

#include "ecs/EcsException.h"
#include "ecs/EntityLink.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "TestContext.h"

namespace ecstest {
namespace {

class EntityLinkTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so declaring the context first makes the engine go
    // before it.
    TestContext context; // outlives the engine's objects, as the game's contexts do
    engine::Engine engine;
};

TEST_F(EntityLinkTest, HoldsTheEntityWhileLinkedSoItIsNotReused) {
    engine::ScopedAssertHandler throwing; // the failure is thrown here, not aborted on
    engine::SceneObject& object = engine.Scenes().CreateObject("Ball");
    TestEntity* entity = context.CreateEntity();
    ecs::EntityLink& link = ecs::LinkEntity(object, entity);
    EXPECT_EQ(&link, ecs::GetEntityLink(object));
    EXPECT_EQ(entity, link.GetEntity<TestEntity>());

    entity->Destroy();
    EXPECT_NE(entity, context.CreateEntity()) << "still linked: not handed out again";
    ecs::UnlinkEntity(object);
    EXPECT_EQ(nullptr, link.GetEntity());
    // Unlinking dropped the last hold, so the context hands the first entity out again.
    EXPECT_EQ(entity, context.CreateEntity());

    TestEntity* next = context.CreateEntity();
    EXPECT_EQ(&link, &ecs::LinkEntity(object, next)) << "the object keeps one link";
    // The link still holds `next`, and a second Link must throw instead of silently replacing it.
    EXPECT_THROW(link.Link(context.CreateEntity()), ecs::EcsException);
    link.Unlink();
    EXPECT_THROW(link.Unlink(), ecs::EcsException);
}

TEST_F(EntityLinkTest, DestroyedWhileLinkedWarnsAndLetsGo) {
    engine::ScopedLogCapture log;
    engine::SceneObject& object = engine.Scenes().CreateObject("Coin");
    TestEntity* entity = context.CreateEntity();
    ecs::LinkEntity(object, entity);
    engine.Scenes().DestroyImmediate(object);
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Warning, "EntityLink of 'Coin' got destroyed but is still linked"));
    EXPECT_EQ(1, entity->RetainCount()) << "only the context holds it now";
}

} // namespace
} // namespace ecstest
