/*
 * Resolves a knockout ball's hit on an opponent in two parts. The ball's part comes first and runs
 * for every accepted contact: it stops being a knockout ball and bounces away. The opponent's part
 * follows only if they can be pushed: navigation and collider go off, the ragdoll goes on, and two
 * impulses throw the body back and up.
 */
#include "game/gameplay/takeover/BallKnockoutReactiveSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "game/ecs/binding/CollisionEventType.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/takeover/PushedCause.h"

namespace Velmora {
namespace {

// An entity without a transform counts as standing at the origin.
engine::Vector3 PositionOf(const GameEntity& e) {
    return e.hasTransform() ? e.transform()->instance->Position() : engine::Vector3(0);
}

} // namespace

BallKnockoutReactiveSystem::BallKnockoutReactiveSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Trigger().Added()), _contexts(contexts) {}

void BallKnockoutReactiveSystem::Init(MovementConfig& movementConfig) {
    _movementConfig = &movementConfig;
}

bool BallKnockoutReactiveSystem::Filter(InputEntity* entity) {
    if (!entity->hasTrigger() || entity->trigger()->eventType != CollisionEventType::Enter) return false;
    GameEntity* enemy = entity->trigger()->triggerEntity.Get();
    GameEntity* ball = entity->trigger()->detectorEntity.Get();
    return enemy && ball && enemy->hasEnemy() && ball->isKnockoutBall();
}

void BallKnockoutReactiveSystem::Execute(std::vector<InputEntity*>& entities) {
    for (InputEntity* event : entities) {
        GameEntity* k = event->trigger()->detectorEntity.Get();
        GameEntity* e = event->trigger()->triggerEntity.Get();
        if (!k || !e) continue;
        k->isKnockoutBall(false);
        if (k->hasEnemyMagneticBall()) k->RemoveEnemyMagneticBall();
        if (k->hasBall() && k->ball()->knockoutTrail) k->ball()->knockoutTrail->GetSceneObject().SetActive(false);
        // ScoreReactiveSystem accepts only balls with FiredBall, so the thrower and start position
        // are copied over from the basket aim; a bounce into the hoop can then still score.
        if (k->hasBasketMagneticBall() && !k->hasFiredBall())
            k->AddFiredBall(k->basketMagneticBall()->startPosition, k->basketMagneticBall()->lastOwner.Get());
        // The offset is not normalised, so it also sets the strength: a ball 0.5 units from the
        // opponent with a power of 10 gets an acceleration of 5. The ball's mass plays no part in
        // this mode.
        if (k->hasRigidBody() && k->rigidBody()->value)
            k->rigidBody()->value->AddForce((PositionOf(*k) - PositionOf(*e)) * _movementConfig->knockoutBallBouncePower,
                                            engine::ForceMode::Acceleration);
        if (e->hasPushed()) return;
        if (!e->hasEnemy() || !e->hasNavAgent() || !e->hasRagdoll() || !e->ragdoll()->ragdollGetUp) continue;
        // The agent and the collider are switched off before the ragdoll takes over, so that
        // neither works against the limp body.
        if (e->navAgent()->NavAgent) e->navAgent()->NavAgent->SetEnabled(false);
        if (e->hasCollider() && e->collider()->value) e->collider()->value->SetEnabled(false);
        e->AddPushed(PushedCause::KnockoutBall);
        RagdollGetUpBehaviour& ragdoll = *e->ragdoll()->ragdollGetUp;
        ragdoll.SwitchRagdoll(true);
        ragdoll.GetUp();
        GameEntity* player = _contexts.game.playerEntity();
        // The body flies away from the player, or from the ball when there is no player. This
        // offset is not normalised either: 4 units at a power of 2 give an impulse of 8.
        const engine::Vector3 from = player ? PositionOf(*player) : PositionOf(*k);
        ragdoll.ApplyCustomForce((PositionOf(*e) - from) * _movementConfig->knockoutForceBallPower, engine::ForceMode::Impulse);
        ragdoll.ApplyCustomForce(engine::Vector3(0, _movementConfig->knockoutBallVerticalUpPower, 0), engine::ForceMode::Impulse);
    }
}

} // namespace Velmora
