/*
 * Turns Enter contacts between a detector and an obstacle into knockbacks. Filter keeps the
 * contacts that may matter, and Execute checks them again, because an earlier contact in the same
 * batch may have changed the entities. An enemy magnetic ball is handled first, whatever the
 * bumper is doing; the others count only while isInMotion, which ObstacleActivationSystem
 * maintains, is set. A character then goes through a fixed order: strike ended, controls off,
 * Pushed added, ball dropped, ragdoll on, force applied.
 */
#include "game/gameplay/obstacles/ObstacleReactiveSystem.h"

#include <algorithm>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/obstacles/ObstacleType.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/takeover/PushedCause.h"

namespace Velmora {
namespace {

engine::Vector3 PositionOf(const GameEntity& e) {
    // An entity without a scene object counts as standing at the origin, so directions taken from
    // it are still defined.
    return e.hasSceneObject() ? e.sceneObject()->instance->GetTransform().Position() : engine::Vector3(0);
}

} // namespace

ObstacleReactiveSystem::ObstacleReactiveSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()), _contexts(contexts) {}

void ObstacleReactiveSystem::Init(MovementConfig& movementConfig, BallConfig& ballConfig) {
    _movementConfig = &movementConfig;
    _ballConfig = &ballConfig;
}

bool ObstacleReactiveSystem::Filter(InputEntity* entity) {
    if (!entity->hasTrigger() || entity->trigger()->eventType != CollisionEventType::Enter) return false;
    GameEntity* d = entity->trigger()->detectorEntity.Get();
    GameEntity* o = entity->trigger()->triggerEntity.Get();
    // A character that is already pushed is left out, so one lying against a bumper is not thrown
    // again by new contacts.
    if (!d || !o || !o->hasObstacle() || d->hasPushed()) return false;
    return d->isPlayer() || d->hasEnemy() || d->hasEnemyMagneticBall() || d->hasBasketMagneticBall();
}

void ObstacleReactiveSystem::Execute(std::vector<InputEntity*>& entities) {
    for (InputEntity* event : entities) {
        GameEntity* d = event->trigger()->detectorEntity.Get();
        GameEntity* o = event->trigger()->triggerEntity.Get();
        if (!d || !o || !o->hasObstacle()) continue;
        if (d->hasEnemyMagneticBall()) {
            d->RemoveEnemyMagneticBall();
            d->isKnockoutBall(false);
            if (d->hasBall() && d->ball()->knockoutTrail) d->ball()->knockoutTrail->GetSceneObject().SetActive(false);
            // The direction runs from bumper to ball and is not normalized, so the force grows
            // with the distance between their centres: 2 m apart gives twice the force of 1 m.
            if (d->hasRigidBody() && d->rigidBody()->value)
                d->rigidBody()->value->AddForce((PositionOf(*d) - PositionOf(*o)) * _movementConfig->obstacleForceBallPower,
                                                engine::ForceMode::Acceleration);
            return;
        }
        // Pushed is tested again because a character can have two contacts in one batch: the first
        // adds the component, and the second ends the batch here.
        if (!o->obstacle()->isInMotion || d->hasPushed() || d->isFalling()) return;
        // PlayerAnimationBehaviour listens for this removal and switches "striking" and "success"
        // off.
        if (d->hasStrikeAttack()) d->RemoveStrikeAttack();
        // Detectors let in for their BasketMagneticBall get this far too; they are not characters,
        // so they are neither pushed nor thrown.
        const bool character = d->isPlayer() || d->hasEnemy();
        if (d->hasEnemy()) {
            if (d->hasNavAgent() && d->navAgent()->NavAgent) d->navAgent()->NavAgent->SetEnabled(false);
            if (d->hasCollider() && d->collider()->value) d->collider()->value->SetEnabled(false);
        }
        if (character) {
            d->AddPushed(PushedCause::Obstacle);
        }
        if (d->isPlayer() && d->hasCharacterController() && d->characterController()->value)
            d->characterController()->value->SetEnabled(false);
        // Done before the ragdoll takes over, so the ball is already detached when the body is
        // thrown. Without hands or a ball it does nothing.
        DropHeldBall(*d);
        if (!character || !d->hasRagdoll() || !d->ragdoll()->ragdollGetUp) continue;
        RagdollGetUpBehaviour& ragdoll = *d->ragdoll()->ragdollGetUp;
        ragdoll.SwitchRagdoll(true);
        ragdoll.GetUp();
        const float power = _movementConfig->obstacleForcePower;
        switch (o->obstacle()->obstacleType) {
        case ObstacleType::SlideBumper: {
            const engine::Vector3 v = PositionOf(*d) - PositionOf(*o);
            // The push runs against v, towards the bumper's centre, and its vertical part is never
            // upward. With v = (2, 1, 0.5) and power 3 it is (-6, -3, -1.5); with v.y = -1 the
            // vertical part is 0. All the lift comes from the second impulse.
            ragdoll.ApplyCustomForce(engine::Vector3(-v.x * power, -std::max(v.y, 0.0f) * power, -v.z * power),
                                     engine::ForceMode::Impulse);
            ragdoll.ApplyCustomForce(engine::Vector3(0, _movementConfig->obstacleForceUpPower, 0), engine::ForceMode::Impulse);
            break;
        }
        case ObstacleType::VerticalBumper:
            ragdoll.ApplyCustomForce(engine::Vector3(0, _movementConfig->obstacleVerticalUpForce, 0), engine::ForceMode::Impulse);
            break;
        case ObstacleType::PendulumBumped: {
            // A swinging pendulum knocks the character away from itself, level.
            engine::Vector3 v = PositionOf(*d) - PositionOf(*o);
            v.y = 0;
            // Normalizing makes the throw equally strong at any distance: (3, 2, 4) is flattened
            // to (3, 0, 4) and becomes (0.6, 0, 0.8). A character straight above or below the
            // pendulum has almost no level direction, so the division is skipped and practically
            // only the upward part acts.
            if (engine::math::Magnitude(v) > 1e-5f) v = engine::math::Normalize(v);
            ragdoll.ApplyCustomForce(v * power + engine::Vector3(0, _movementConfig->obstacleForceUpPower, 0),
                                     engine::ForceMode::Impulse);
            break;
        }
        }
    }
}

void ObstacleReactiveSystem::DropHeldBall(GameEntity& character) {
    GameEntity* ball = character.hasHands() ? character.hands()->ball.Get() : nullptr;
    if (!ball) return;
    BallObjects::Unparent(*ball);
    // The body has to be non-kinematic before the velocity change below, since a kinematic body is
    // not moved by forces.
    BallObjects::SetKinematic(*ball, false);
    if (ball->hasTakeoverBall()) ball->RemoveTakeoverBall();
    // An old FiredBall is removed first so that the new one records this drop's position and the
    // player as its owner, even when the enemy was holding the ball.
    if (ball->hasFiredBall()) ball->RemoveFiredBall();
    ball->AddFiredBall(PositionOf(*ball), _contexts.game.playerEntity());
    BallObjects::SetColliderEnabled(*ball, false);
    BallObjects::SetColliderRadius(*ball, _ballConfig->ballColliderRadiusOnCollectible);
    if (ball->hasActiveBall()) ball->RemoveActiveBall();
    // The fling is along the fixed z axis, whichever way the character faces.
    BallObjects::AddVelocityChange(*ball, engine::Vector3(0, 0, HeldBallFling));
    // Emptying the hands also makes PlayerAnimationBehaviour turn "carrying" off at its next
    // gameplay update.
    character.hands()->ball = nullptr;
}

} // namespace Velmora
