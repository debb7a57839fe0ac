// The hooks that give a bound entity its components: every shared processor by its class name, the
// authoring behaviours, and what each takes away again on unbinding.

#include <functional>

#include "BindingTestSupport.h"

#include "ecsgen/Components.h"
#include "engine/animation/Animator.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/ecs/binding/EntityProcessorService.h"
#include "game/ecs/binding/hooks/AddBallComponent.h"
#include "game/ecs/binding/hooks/AddCustomShootAreaComponent.h"
#include "game/ecs/binding/hooks/AddHandsComponent.h"
#include "game/ecs/binding/hooks/AddObstacleComponent.h"
#include "game/ecs/binding/hooks/AddResourceComponent.h"

namespace bindingtest {
namespace {

using Velmora::GameEntity;

class EntityHooksTest : public BindingScene {};

// One row for each shared processor. The pointers are untyped so that rows with different engine
// components fit one table. `held` is called only when `setUp` returned a component, so rows
// without one can pass a stub.
struct ProcessorCase {
    const char* name;
    // Prepares the object; returns the engine component the entity should hold (or null).
    std::function<void*(engine::SceneObject&)> setUp;
    // The engine component the entity holds (for processors that take one).
    std::function<void*(GameEntity&)> held;
    // Whether the entity shows what the processor adds.
    std::function<bool(GameEntity&)> present;
    // Whether the processor takes it away again when the binding ends.
    bool removedOnUnbinding = false;
};

// The processor's name is the key: tests put it into componentProcessors and look the processor up
// by it. A new processor needs a row here to be covered by both table tests.
std::vector<ProcessorCase> ProcessorCases() {
    auto none = [](engine::SceneObject&) -> void* { return nullptr; };
    auto noValue = [](GameEntity&) -> void* { return nullptr; };
    return {
        {"AddAnimatorComponent",
         [](engine::SceneObject& o) -> void* { return &o.AddComponent<engine::Animator>(); },
         [](GameEntity& e) -> void* { return e.animator()->animator; },
         [](GameEntity& e) { return e.hasAnimator(); }},
        {"AddBallMagnetComponent", none, noValue, [](GameEntity& e) { return e.isBallMagnet(); }},
        {"AddPickableBallComponent", none, noValue, [](GameEntity& e) { return e.isPickableBall(); }},
        {"AddBasketComponent", none, noValue, [](GameEntity& e) { return e.isBasket(); }},
        {"AddBasketObjectComponent", none, noValue,
         [](GameEntity& e) { return e.hasBasketObject() && !e.basketObject()->isInMotion; }},
        {"AddCollectibleComponent", none, noValue, [](GameEntity& e) { return e.isCollectible(); }},
        {"AddCollectibleMagnetComponent", none, noValue,
         [](GameEntity& e) { return e.isCollectibleMagnet(); }},
        {"AddEnemyComponent", none, noValue,
         [](GameEntity& e) {
             // A new enemy starts in state 0 with neither target set; checking only for the
             // component would miss wrong starting values.
             return e.hasEnemy() && static_cast<int>(e.enemy()->currentState) == 0 &&
                    !e.enemy()->destinationTarget && !e.enemy()->shootingPointTarget;
         },
         true},
        {"AddEnemyShootingPointComponent", none, noValue,
         [](GameEntity& e) { return e.hasEnemyShootingPoint() && e.enemyShootingPoint()->isAvailable; },
         true},
        {"AddNavAgentComponent",
         [](engine::SceneObject& o) -> void* { return &o.AddComponent<engine::NavMeshAgent>(); },
         [](GameEntity& e) -> void* { return e.navAgent()->NavAgent; },
         [](GameEntity& e) { return e.hasNavAgent(); }, true},
        {"AddColliderComponent",
         [](engine::SceneObject& o) -> void* { return &o.AddComponent<engine::SphereCollider>(); },
         [](GameEntity& e) -> void* { return e.collider()->value; },
         [](GameEntity& e) { return e.hasCollider(); }},
        {"AddRigidBodyComponent",
         [](engine::SceneObject& o) -> void* { return &o.AddComponent<engine::Rigidbody>(); },
         [](GameEntity& e) -> void* { return e.rigidBody()->value; },
         [](GameEntity& e) { return e.hasRigidBody(); }},
        {"AddCharacterControllerComponent",
         [](engine::SceneObject& o) -> void* { return &o.AddComponent<engine::CharacterController>(); },
         [](GameEntity& e) -> void* { return e.characterController()->value; },
         [](GameEntity& e) { return e.hasCharacterController(); }},
        {"AddScoreDetectorComponent", none, noValue, [](GameEntity& e) { return e.isScoreDetector(); }},
        {"AddBallSpawnPointComponent", none, noValue,
         [](GameEntity& e) { return e.hasBallSpawnPoint() && e.ballSpawnPoint()->isAvailable; }},
        {"AddEnemySpawnPointComponent", none, noValue, [](GameEntity& e) { return e.isEnemySpawnPoint(); }},
        {"AddPlayerSpawnPointComponent", none, noValue,
         [](GameEntity& e) { return e.isPlayerRespawnPoint(); }},
    };
}

// Runs each row through a full life: bind by name, check, unbind, destroy the object. Rows share
// one scene, so each cleans up before the next.
TEST_F(EntityHooksTest, EveryProcessorIsFoundByItsClassNameAndAddsItsComponent) {
    for (const ProcessorCase& c : ProcessorCases()) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& object = Bound(c.name, {c.name});
        // Has to happen before the frame: the processor looks for the engine component when the
        // binding starts, and one added later would be missed.
        void* engineComponent = c.setUp(object);
        Frame();
        GameEntity* entity = EntityOf(object);
        ASSERT_NE(entity, nullptr);
        EXPECT_TRUE(c.present(*entity));
        if (engineComponent) {
            // Compares addresses: the entity has to refer to the very component on this object,
            // not to some other of the same type.
            EXPECT_EQ(c.held(*entity), engineComponent);
        }

        BindingOf(object).DestroyEntity();
        EXPECT_FALSE(entity->IsEnabled());
        engine.Scenes().DestroyImmediate(object);
    }
}

// Processors that take their component away do it while the entity still exists.
TEST_F(EntityHooksTest, ProcessorsWithARemovalTakeTheirComponentAwayOnUnbinding) {
    for (const ProcessorCase& c : ProcessorCases()) {
        // Three rows are marked: the enemy, the enemy shooting point and the nav agent. The others
        // leave their component to go with the entity.
        if (!c.removedOnUnbinding) continue;
        SCOPED_TRACE(c.name);
        engine::SceneObject& object = Bound(c.name, {c.name});
        c.setUp(object);
        Frame();
        ASSERT_TRUE(c.present(*EntityOf(object)));
        // The processor is called directly, not through DestroyEntity, which would destroy the
        // entity with its components and so hide whether the processor itself removed anything.
        auto* processor = container.Resolve<Velmora::EntityProcessorService>().GetProcessorByName(c.name);
        ASSERT_NE(processor, nullptr);
        GameEntity* entity = EntityOf(object);
        processor->OnEntityDestroyed(contexts, BindingOf(object));
        EXPECT_FALSE(c.present(*entity));
        processor->OnEntityDestroyed(contexts, BindingOf(object)); // already gone: nothing to remove
        // Unbinding calls the processor once more, so its removal has to cope with a component
        // that is already gone here too.
        BindingOf(object).DestroyEntity();
        engine.Scenes().DestroyImmediate(object);
    }
}

// A missing engine component is milder than an unknown processor name: the binding still succeeds,
// the component is left out and an error names the processor and the object.
TEST_F(EntityHooksTest, ProcessorThatNeedsAnEngineComponentReportsItsAbsence) {
    engine::ScopedLogCapture log;
    engine::SceneObject& a = Bound("Bare", {"AddColliderComponent", "AddAnimatorComponent"});
    // A second object without a collider matters because both would otherwise enter the index
    // under the same null key.
    engine::SceneObject& b = Bound("AlsoBare", {"AddColliderComponent"});
    Frame();
    // Both entities exist although their processors found nothing to add.
    ASSERT_TRUE(EntityOf(a) && EntityOf(b));
    EXPECT_FALSE(EntityOf(a)->hasCollider()) << "no null key enters the collider index";
    EXPECT_FALSE(EntityOf(b)->hasCollider());
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "AddColliderComponent: 'Bare' has no collider"));
    EXPECT_TRUE(log.Sink().Contains(engine::LogLevel::Error, "AddAnimatorComponent: 'Bare' has no animator"));
}

// Covers hooks that are behaviours on the object itself. They carry values set on them and are
// found through the hierarchy, so these bindings list no processor names.
TEST_F(EntityHooksTest, AuthoringBehavioursAddTheirAuthoredValues) {
    engine::SceneObject& ball = Bound("Ball");
    // The trail sits on a child object and reaches the entity only through the pointer assigned
    // below.
    auto& trail = engine.Scenes().CreateObject("Trail", &ball.GetTransform()).AddComponent<engine::TrailRenderer>();
    auto& addBall = ball.AddComponent<Velmora::AddBallComponent>();
    addBall.originalTrailColor = {1, 0, 0, 1};
    addBall.scoreMultiplierTrailColor = {0, 0, 1, 1};
    addBall.ballTrail = &trail;

    engine::SceneObject& bumper = Bound("Bumper");
    engine::SceneObject& body = engine.Scenes().CreateObject("Body", &bumper.GetTransform());
    auto& addObstacle = bumper.AddComponent<Velmora::AddObstacleComponent>();
    addObstacle.obstacleType = static_cast<Velmora::ObstacleType>(1);
    addObstacle.obstacleBody = &body;

    engine::SceneObject& coin = Bound("Coin");
    coin.AddComponent<Velmora::AddResourceComponent>().resource = {static_cast<Velmora::ResourceType>(2), 5};

    engine::SceneObject& area = Bound("Area");
    area.AddComponent<Velmora::AddCustomShootAreaComponent>();

    engine::SceneObject& player = Bound("Player");
    player.AddComponent<Velmora::AddHandsComponent>();

    // One frame starts the five bindings. The values have to be set before it, because the hooks
    // copy them when the entity is created.
    Frame();

    const auto& ballComponent = *EntityOf(ball)->ball();
    EXPECT_EQ(ballComponent.originalTrailColor, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(ballComponent.scoreMultiplierTrailColor, (engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(ballComponent.ballTrail, &trail);
    // The knockout trail was never assigned and arrives as null. The spawn point and last owner
    // are not authored at all; they start empty.
    EXPECT_EQ(ballComponent.knockoutTrail, nullptr);
    EXPECT_FALSE(ballComponent.originSpawnPointEntity);
    EXPECT_FALSE(ballComponent.lastOwner);

    const auto& obstacle = *EntityOf(bumper)->obstacle();
    EXPECT_EQ(obstacle.obstacleBodyGO, &body);
    EXPECT_EQ(static_cast<int>(obstacle.obstacleType), 1);
    // The motion state is not authored: an obstacle starts ready to move and at rest.
    EXPECT_TRUE(obstacle.isReadyToMove);
    EXPECT_FALSE(obstacle.isInMotion);
    EXPECT_EQ(obstacle.verticalIndicator, nullptr);

    EXPECT_EQ(EntityOf(coin)->resource()->value.amount, 5);
    // Nothing was set on this behaviour, so the value comes from its own default.
    EXPECT_EQ(EntityOf(area)->customShootArea()->scoreMultiplier, 10) << "the default multiplier";

    GameEntity* playerEntity = EntityOf(player);
    ASSERT_TRUE(playerEntity->hasHands());
    EXPECT_FALSE(playerEntity->hands()->ball);
    // Called directly for the same reason as the processors: the entity has to outlive the call to
    // show that the hook took the component away.
    player.GetComponent<Velmora::AddHandsComponent>()->OnEntityDestroyed(contexts, BindingOf(player));
    EXPECT_FALSE(playerEntity->hasHands()) << "the hands go when the binding ends";
}

} // namespace
} // namespace bindingtest
