#include "game/gameplay/enemy/EnemyBehaviourSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/flow/state/GameState.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/enemy/ContactEvents.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/shooting/ShotRules.h"
#include "game/guidance/tutorial/TutorialStep.h"
#include "game/meta/storage/SaveKeys.h"

namespace Velmora {
namespace {

engine::NavMeshAgent* AgentOf(const GameEntity& enemy) {
    return enemy.hasNavAgent() ? enemy.navAgent()->NavAgent : nullptr;
}

engine::Transform* TransformOf(const GameEntity& entity) {
    return entity.hasTransform() ? entity.transform()->instance : nullptr;
}

engine::Vector3 PositionOf(const GameEntity& entity) {
    const engine::Transform* t = TransformOf(entity);
    return t ? t->Position() : engine::Vector3(0);
}

GameEntity* HeldBall(const GameEntity& character) {
    return character.hasHands() ? character.hands()->ball.Get() : nullptr;
}

} // namespace

EnemyBehaviourSystem::EnemyBehaviourSystem(Contexts& contexts)
    : _contexts(contexts),
      _enemies(contexts.game.GetGroup(GameMatcher::Enemy())),
      _pickableBalls(contexts.game.GetGroup(GameMatcher::PickableBall())) {}

void EnemyBehaviourSystem::Init(MovementConfig& movementConfig, InputConfig& inputConfig, BallConfig& ballConfig,
                                IStorageService& storage, engine::Random& random, RoundEvents& roundEvents) {
    _movementConfig = &movementConfig;
    _inputConfig = &inputConfig;
    _ballConfig = &ballConfig;
    _storage = &storage;
    _random = &random;
    _roundEvents = &roundEvents;
}

bool EnemyBehaviourSystem::HeadBelow(const GameEntity& enemy, float height) {
    if (!enemy.hasRagdoll() || !enemy.ragdoll()->ragdollGetUp) return false;
    const engine::Rigidbody* head = enemy.ragdoll()->ragdollGetUp->head;
    return head && head->GetTransform().Position().y < height;
}

void EnemyBehaviourSystem::Execute() {
    if (!_movementConfig) return;
    _enemies.GetEntities(_enemyBuffer);
    for (GameEntity* enemy : _enemyBuffer)
        if (enemy->hasEnemy()) Step(*enemy);
}

void EnemyBehaviourSystem::Step(GameEntity& enemy) {
    engine::NavMeshAgent* agent = AgentOf(enemy);
    const bool inactive = enemy.hasSceneObject() && !enemy.sceneObject()->instance->ActiveInHierarchy();
    if (HeadBelow(enemy, FallenHeadHeight) || !agent || !agent->Enabled() || inactive) {
        SetState(enemy, EnemyState::Falling);
        return Falling(enemy);
    }
    if (!_contexts.meta.hasGameState() || _contexts.meta.gameState()->current != GameState::Gameplay) return Stop(enemy);
    if (enemy.isFalling() || enemy.hasPushed()) {
        SetState(enemy, EnemyState::Falling);
        return Falling(enemy);
    }
    switch (enemy.enemy()->currentState) {
    case EnemyState::Idle: return Idle(enemy);
    case EnemyState::SearchingForBall: return SearchingForBall(enemy);
    case EnemyState::GoingToShootPosition: return GoingToShootPosition(enemy);
    case EnemyState::Shooting: return Shooting(enemy);
    case EnemyState::ChasingOpponent: return ChasingOpponent(enemy);
    case EnemyState::AttackingOpponent: return AttackingOpponent(enemy);
    case EnemyState::Falling: return Falling(enemy);
    }
}

void EnemyBehaviourSystem::SetState(GameEntity& enemy, EnemyState state) {
    EnemyState& current = enemy.enemy()->currentState;
    if (current == state) return;
    const EnemyState previous = current;
    current = state;
    ContactEvents::EnemyStateChanged(_roundEvents, state, previous);
}

void EnemyBehaviourSystem::Stop(GameEntity& enemy) {
    if (engine::NavMeshAgent* agent = AgentOf(enemy); agent && agent->Enabled()) {
        agent->SetStopped(true);
        agent->ResetPath();
    }
    enemy.ReplaceMoving(0);
}

void EnemyBehaviourSystem::RecordSpeed(GameEntity& enemy) {
    engine::NavMeshAgent* agent = AgentOf(enemy);
    enemy.ReplaceMoving(agent ? engine::math::SqrMagnitude(agent->Velocity()) : 0.0f);
}

void EnemyBehaviourSystem::Face(GameEntity& enemy, const engine::Vector3& point) {
    engine::Transform* t = TransformOf(enemy);
    if (!t) return;
    const engine::Vector3 p = t->Position();
    const engine::Vector3 d(point.x - p.x, 0, point.z - p.z);
    if (engine::math::SqrMagnitude(d) > 1e-10f) t->SetRotation(engine::math::LookRotation(d));
}

void EnemyBehaviourSystem::FaceBasket(GameEntity& enemy) {
    if (GameEntity* magnet = _contexts.game.ballMagnetEntity(); magnet && magnet->hasTransform())
        Face(enemy, PositionOf(*magnet));
}

bool EnemyBehaviourSystem::PlayerHoldsBall() const {
    GameEntity* player = _contexts.game.playerEntity();
    return player && HeldBall(*player);
}

void EnemyBehaviourSystem::Falling(GameEntity& enemy) {
    if (enemy.isFalling() || enemy.hasPushed()) enemy.enemy()->shootingPointTarget = nullptr;
    else SetState(enemy, EnemyState::Idle);
    Stop(enemy);
}

void EnemyBehaviourSystem::Idle(GameEntity& enemy) {
    if (engine::NavMeshAgent* agent = AgentOf(enemy)) agent->SetEnabled(true);
    if (enemy.hasRigidBody() && enemy.rigidBody()->value) enemy.rigidBody()->value->SetKinematic(true);
    enemy.enemy()->shootingPointTarget = nullptr;
    if (enemy.hasStrikeAttack()) return;
    if (HeldBall(enemy)) return SetState(enemy, EnemyState::GoingToShootPosition);
    if (PlayerHoldsBall()) return SetState(enemy, EnemyState::ChasingOpponent);
    if (_pickableBalls.Count() > 0) return SetState(enemy, EnemyState::SearchingForBall);
}

void EnemyBehaviourSystem::SearchingForBall(GameEntity& enemy) {
    EnemyComponent& e = *enemy.enemy();
    if (HeldBall(enemy)) {
        e.destinationTarget = nullptr;
        return SetState(enemy, EnemyState::GoingToShootPosition);
    }
    if (!e.destinationTarget.Get()) {
        const int count = _pickableBalls.Count();
        if (count == 0) return SetState(enemy, EnemyState::Idle);
        _randomBall = _random->Range(0, count);
        _pickableBalls.GetEntities(_ballBuffer);
        GameEntity* ball = _ballBuffer[static_cast<std::size_t>(_randomBall)];
        if (PositionOf(*ball).y > OutOfReachBallHeight && count == 1 && PlayerHoldsBall())
            return SetState(enemy, EnemyState::ChasingOpponent);
        e.destinationTarget = ball;
    }
    engine::NavMeshAgent* agent = AgentOf(enemy);
    GameEntity* target = e.destinationTarget.Get();
    if (target && target->hasSceneObject() && target->sceneObject()->instance) {
        if (agent) agent->SetDestination(target->sceneObject()->instance->GetTransform().Position());
        RecordSpeed(enemy);
    } else {
        e.destinationTarget = nullptr;
        if (agent) agent->SetDestination(PositionOf(enemy));
    }
}

void EnemyBehaviourSystem::GoingToShootPosition(GameEntity& enemy) {
    if (!_storage->GetBool(SaveKeys::tutorialSwipeToAttack)) return;
    EnemyComponent& e = *enemy.enemy();
    if (GameEntity* spot = e.shootingPointTarget.Get();
        spot && engine::math::Distance(PositionOf(enemy), PositionOf(*spot)) <= ShootingSpotReach) {
        FaceBasket(enemy);
        SetState(enemy, EnemyState::Shooting);
        e.shootingPointTarget = nullptr;
        return;
    }
    RecordSpeed(enemy);
    if (!_contexts.meta.hasAllFieldPoints()) return;
    const auto& spots = _contexts.meta.allFieldPoints()->enemyShootingPoints;
    if (spots.empty() || !spots.front().Get() || !spots.front().Get()->hasTransform() || e.shootingPointTarget.Get())
        return;
    GameEntity* spot = spots[static_cast<std::size_t>(_random->Range(0, static_cast<int>(spots.size())))].Get();
    if (!spot) return;
    if (engine::NavMeshAgent* agent = AgentOf(enemy)) agent->SetDestination(PositionOf(*spot));
    e.shootingPointTarget = spot;
    RecordSpeed(enemy);
}

void EnemyBehaviourSystem::Shooting(GameEntity& enemy) {
    if (_contexts.meta.hasTutorialStep() && _contexts.meta.tutorialStep()->value == TutorialStep::SwipeToAttack)
        return Stop(enemy);
    if (engine::NavMeshAgent* agent = AgentOf(enemy)) {
        agent->SetStopped(true);
        agent->ResetPath();
    }
    enemy.ReplaceMoving(0);
    enemy.enemy()->shootingPointTarget = nullptr;
    GameEntity* ball = HeldBall(enemy);
    if (!ball) return SetState(enemy, EnemyState::SearchingForBall);
    Throw(enemy, *ball);
}

void EnemyBehaviourSystem::Throw(GameEntity& enemy, GameEntity& ball) {
    FaceBasket(enemy);
    BallObjects::Unparent(ball);
    BallObjects::SetKinematic(ball, false);
    if (ball.hasTakeoverBall()) ball.RemoveTakeoverBall();
    const engine::Vector3 start = PositionOf(ball);
    if (ball.hasFiredBall()) ball.RemoveFiredBall();
    ball.AddFiredBall(start, &enemy);
    BallObjects::SetColliderEnabled(ball, false);
    BallObjects::SetColliderRadius(ball, _ballConfig->ballColliderRadiusOnCollectible);
    const engine::Transform* t = TransformOf(enemy);
    const engine::Vector3 v = (t ? t->Forward() : engine::math::Forward) * _inputConfig->shootPowerBase;
    BallObjects::AddVelocityChange(ball, v);
    const float u = ShotRules::GetUpForceModifiers(v, _inputConfig->minSpeedForUpForce, _inputConfig->maxSpeedForUpForce,
                                                   _inputConfig->upForceFactor);
    if (u > 0) BallObjects::AddVelocityChange(ball, engine::Vector3(0, u, 0));
    if (GameEntity* magnet = _contexts.game.ballMagnetEntity()) {
        if (ball.hasBasketMagneticBall()) ball.RemoveBasketMagneticBall();
        ball.AddBasketMagneticBall(magnet, PositionOf(enemy), &enemy);
    }
    if (_roundEvents) _roundEvents->Shot(&enemy, "basket-magnet", PositionOf(enemy));
    if (ball.hasActiveBall()) ball.RemoveActiveBall();
    enemy.hands()->ball = nullptr;
}

void EnemyBehaviourSystem::ChasingOpponent(GameEntity& enemy) {
    GameEntity* player = _contexts.game.playerEntity();
    if (!player || !HeldBall(*player)) return SetState(enemy, EnemyState::SearchingForBall);
    if (HeldBall(enemy)) {
        SetState(enemy, EnemyState::GoingToShootPosition);
        return GoingToShootPosition(enemy);
    }
    const engine::Vector3 p = PositionOf(*player);
    const engine::Vector3 self = PositionOf(enemy);
    engine::Vector3 d(p.x - self.x, 0, p.z - self.z);
    d = engine::math::Magnitude(d) > 1e-5f ? engine::math::Normalize(d) : engine::Vector3(0);
    if (engine::NavMeshAgent* agent = AgentOf(enemy))
        agent->SetDestination(p + d * _movementConfig->strikeAttackExtraDistance);
    RecordSpeed(enemy);
    if (engine::math::Distance(self, p) < _movementConfig->distanceToStrikeAttack &&
        enemy.moving()->speed > StrikeSquaredSpeed) {
        enemy.ReplaceStrikeAttack(false, engine::Vector3(0));
        SetState(enemy, EnemyState::AttackingOpponent);
    }
}

void EnemyBehaviourSystem::AttackingOpponent(GameEntity& enemy) {
    if (!enemy.hasStrikeAttack() || HeldBall(enemy)) SetState(enemy, EnemyState::Idle);
}

} // namespace Velmora
