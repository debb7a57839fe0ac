/*
 * Runs a state machine for each opponent: it reads the world into a plain snapshot, lets
 * EnemyTransitions::Next choose the state, then does that state's work. A step that changes state
 * through Step calls Enter, and a step that keeps it calls Run. Walking goes through the nav
 * agent, and its squared speed is recorded in Moving. The chosen ball and shooting spot are kept
 * on the enemy's component between steps, so a new choice is made only after the old one is
 * cleared.
 */
#include "game/gameplay/enemy/EnemyBehaviourSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/shooting/ShotKind.h"
#include "game/gameplay/ragdoll/RagdollGetUpBehaviour.h"
#include "game/gameplay/shooting/ShotRules.h"
#include "game/shared/TutorialStep.h"
#include "game/shared/storage/SaveKeys.h"

namespace Velmora {
namespace {

engine::NavMeshAgent* AgentOf(const GameEntity& enemy) {
    return enemy.hasNavAgent() ? enemy.navAgent()->NavAgent : nullptr;
}

engine::Transform* TransformOf(const GameEntity& entity) {
    return entity.hasTransform() ? entity.transform()->instance : nullptr;
}

// An entity without a transform reads as the world origin, so callers that must tell the two apart
// check hasTransform first.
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

// Only the addresses are kept, so the arguments must outlive the system. The pointers start null,
// so this has to run before the first Execute.
void EnemyBehaviourSystem::Init(MovementConfig& movementConfig, InputConfig& inputConfig, BallConfig& ballConfig,
                                IStorageService& storage, engine::Random& random) {
    _movementConfig = &movementConfig;
    _inputConfig = &inputConfig;
    _ballConfig = &ballConfig;
    _storage = &storage;
    _random = &random;
}

// A character without a ragdoll or a head body counts as not below, so its fall can only show
// through its agent or its object.
bool EnemyBehaviourSystem::HeadBelow(const GameEntity& enemy, float height) {
    if (!enemy.hasRagdoll() || !enemy.ragdoll()->ragdollGetUp) return false;
    const engine::Rigidbody* head = enemy.ragdoll()->ragdollGetUp->head;
    return head && head->GetTransform().Position().y < height;
}

void EnemyBehaviourSystem::Execute() {
    // The group is copied into a buffer first, so components changed during a step cannot disturb
    // the loop; hasEnemy is asked again because the copy may be out of date.
    _enemies.GetEntities(_enemyBuffer);
    for (GameEntity* enemy : _enemyBuffer)
        if (enemy->hasEnemy()) Step(*enemy);
}

// Collects all that the transition rules need, so they can decide without touching entities. Facts
// that matter in one state only are filled in for that state and keep their defaults otherwise.
EnemySituation EnemyBehaviourSystem::SituationOf(GameEntity& enemy) const {
    EnemySituation s;
    const EnemyComponent& e = *enemy.enemy();
    s.current = e.currentState;
    const engine::NavMeshAgent* agent = AgentOf(enemy);
    const bool inactive = enemy.hasSceneObject() && !enemy.sceneObject()->instance->ActiveInHierarchy();
    // The height test is strict: a head at -0.6 has fallen, one at exactly -0.5 has not.
    s.fellOff = HeadBelow(enemy, FallenHeadHeight) || !agent || !agent->Enabled() || inactive;
    s.gameplay = InGameplay(_contexts.meta);
    s.fallingOrPushed = enemy.isFalling() || enemy.hasPushed();
    s.striking = enemy.hasStrikeAttack();
    s.holdsBall = HeldBall(enemy) != nullptr;
    GameEntity* player = _contexts.game.playerEntity();
    s.playerHoldsBall = player && HeldBall(*player);
    s.looseBalls = _pickableBalls.Count();
    s.hasBallTarget = e.destinationTarget.Get() != nullptr;
    // The store is read only where the answer matters.
    if (s.current == EnemyState::GoingToShootPosition) {
        s.attackTutorialDone = _storage->GetBool(SaveKeys::tutorialSwipeToAttack);
        const GameEntity* spot = e.shootingPointTarget.Get();
        // A missing spot gives false, so the enemy cannot arrive before one has been drawn.
        s.atShootingSpot = spot && engine::math::Distance(PositionOf(enemy), PositionOf(*spot)) <= ShootingSpotReach;
    }
    s.attackTutorialStep = TutorialStepIs(_contexts.meta, TutorialStep::SwipeToAttack);
    if (s.current == EnemyState::ChasingOpponent && player && agent) {
        // This is the squared speed, compared with 12: running at 3 units per second gives 9 and
        // is too slow, at 4 it gives 16 and is enough.
        const float speed = engine::math::SqrMagnitude(agent->Velocity());
        s.inStrikeReach = engine::math::Distance(PositionOf(enemy), PositionOf(*player)) <
                              _movementConfig->distanceToStrikeAttack &&
                          speed > StrikeSquaredSpeed;
    }
    return s;
}

void EnemyBehaviourSystem::Step(GameEntity& enemy) {
    const EnemySituation s = SituationOf(enemy);
    const EnemyState next = EnemyTransitions::Next(s);
    // Outside Gameplay the state is kept and the chosen transition dropped, unless the character
    // fell off, which is handled at any time.
    if (!s.fellOff && !s.gameplay) return Stop(enemy);
    // On the step of a change only Enter runs. Shooting therefore turns to the basket first, and
    // the throw comes from Run on a later step.
    if (next == s.current) return Run(enemy, next);
    SetState(enemy, next);
    Enter(enemy, s.current, next);
}

void EnemyBehaviourSystem::Enter(GameEntity& enemy, EnemyState previous, EnemyState next) {
    EnemyComponent& e = *enemy.enemy();
    // Idle may be left before its own Run has had a step, so the agent and body are made ready
    // here as well.
    if (previous == EnemyState::Idle) KeepStanding(enemy);
    switch (next) {
    case EnemyState::Falling: return Falling(enemy);
    case EnemyState::Idle: return Stop(enemy);
    case EnemyState::GoingToShootPosition:
        e.destinationTarget = nullptr;
        // After a chase the walk begins in this same step; from other states the spot is drawn by
        // the next Run.
        if (previous == EnemyState::ChasingOpponent) GoingToShootPosition(enemy);
        return;
    case EnemyState::Shooting:
        FaceBasket(enemy);
        // Clearing the spot lets the next trip draw a new one, since GoingToShootPosition keeps a
        // spot that is still set.
        e.shootingPointTarget = nullptr;
        return;
    case EnemyState::AttackingOpponent:
        // Run does nothing while attacking, so the speed is recorded once, on entry.
        RecordSpeed(enemy);
        enemy.ReplaceStrikeAttack(false, engine::Vector3(0));
        return;
    case EnemyState::SearchingForBall:
    case EnemyState::ChasingOpponent: return;
    }
}

void EnemyBehaviourSystem::Run(GameEntity& enemy, EnemyState state) {
    switch (state) {
    case EnemyState::Idle: return KeepStanding(enemy);
    case EnemyState::SearchingForBall: return SearchingForBall(enemy);
    case EnemyState::GoingToShootPosition: return GoingToShootPosition(enemy);
    case EnemyState::Shooting: return Shooting(enemy);
    case EnemyState::ChasingOpponent: return ChasingOpponent(enemy);
    case EnemyState::AttackingOpponent: return;
    case EnemyState::Falling: return Falling(enemy);
    }
}

// Raises the fact only on a real change. SearchingForBall also calls this directly and bypasses
// Enter, so entry work added there for ChasingOpponent would not run on that path.
void EnemyBehaviourSystem::SetState(GameEntity& enemy, EnemyState state) {
    EnemyState& current = enemy.enemy()->currentState;
    if (current == state) return;
    const EnemyState previous = current;
    current = state;
    _contexts.fact.CreateEntity()->AddEnemyStateChanged(state, previous);
}

void EnemyBehaviourSystem::Stop(GameEntity& enemy) {
    // The agent is touched only while it is enabled, as a fallen character may have it off; Moving
    // still drops to 0.
    if (engine::NavMeshAgent* agent = AgentOf(enemy); agent && agent->Enabled()) {
        agent->SetStopped(true);
        agent->ResetPath();
    }
    enemy.ReplaceMoving(0);
}

void EnemyBehaviourSystem::RecordSpeed(GameEntity& enemy) {
    engine::NavMeshAgent* agent = AgentOf(enemy);
    // Stores the square, so 3 units per second is recorded as 9; no agent counts as standing
    // still.
    enemy.ReplaceMoving(agent ? engine::math::SqrMagnitude(agent->Velocity()) : 0.0f);
}

void EnemyBehaviourSystem::Face(GameEntity& enemy, const engine::Vector3& point) {
    engine::Transform* t = TransformOf(enemy);
    if (!t) return;
    const engine::Vector3 p = t->Position();
    // The height difference is left out, so the character turns about the vertical and does not
    // tilt towards a high point.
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
    enemy.enemy()->shootingPointTarget = nullptr;
    Stop(enemy);
}

void EnemyBehaviourSystem::KeepStanding(GameEntity& enemy) {
    if (engine::NavMeshAgent* agent = AgentOf(enemy)) agent->SetEnabled(true);
    // The agent moves the character, so its body is kinematic to keep physics forces from moving
    // it too.
    if (enemy.hasRigidBody() && enemy.rigidBody()->value) enemy.rigidBody()->value->SetKinematic(true);
    enemy.enemy()->shootingPointTarget = nullptr;
}

void EnemyBehaviourSystem::SearchingForBall(GameEntity& enemy) {
    EnemyComponent& e = *enemy.enemy();
    if (!e.destinationTarget.Get()) {
        const int count = _pickableBalls.Count();
        if (count == 0) return;
        // The draw indexes the buffer filled next, so it must lie between 0 and count - 1; the
        // empty case has already returned.
        _randomBall = _random->Range(0, count);
        _pickableBalls.GetEntities(_ballBuffer);
        // A lone ball at height 2.0 is given up while the player holds one; at 1.8, or with a
        // second loose ball about, it becomes the target.
        GameEntity* ball = _ballBuffer[static_cast<std::size_t>(_randomBall)];
        // The only loose ball is out of reach: take the player's instead.
        if (PositionOf(*ball).y > OutOfReachBallHeight && count == 1 && PlayerHoldsBall())
            return SetState(enemy, EnemyState::ChasingOpponent);
        e.destinationTarget = ball;
    }
    engine::NavMeshAgent* agent = AgentOf(enemy);
    GameEntity* target = e.destinationTarget.Get();
    if (target && target->hasSceneObject() && target->sceneObject()->instance) {
        // The position is read again on each step, so the walk follows a ball that rolls.
        if (agent) agent->SetDestination(target->sceneObject()->instance->GetTransform().Position());
        RecordSpeed(enemy);
    } else {
        e.destinationTarget = nullptr;
        // The target lost its object: walking to its own position cancels the old path, and a
        // later search step draws again.
        if (agent) agent->SetDestination(PositionOf(enemy));
    }
}

void EnemyBehaviourSystem::GoingToShootPosition(GameEntity& enemy) {
    if (!_storage->GetBool(SaveKeys::tutorialSwipeToAttack)) return;
    EnemyComponent& e = *enemy.enemy();
    RecordSpeed(enemy);
    if (!_contexts.meta.hasAllFieldPoints()) return;
    const auto& spots = _contexts.meta.allFieldPoints()->enemyShootingPoints;
    // Only the first entry is tested for a transform, as a sign that the list is filled; a spot
    // already chosen also ends the step here, so the destination is sent once per trip.
    if (spots.empty() || !spots.front().Get() || !spots.front().Get()->hasTransform() || e.shootingPointTarget.Get())
        return;
    GameEntity* spot = spots[static_cast<std::size_t>(_random->Range(0, static_cast<int>(spots.size())))].Get();
    if (!spot) return;
    if (engine::NavMeshAgent* agent = AgentOf(enemy)) agent->SetDestination(PositionOf(*spot));
    e.shootingPointTarget = spot;
    RecordSpeed(enemy);
}

void EnemyBehaviourSystem::Shooting(GameEntity& enemy) {
    if (TutorialStepIs(_contexts.meta, TutorialStep::SwipeToAttack)) return Stop(enemy);
    if (engine::NavMeshAgent* agent = AgentOf(enemy)) {
        agent->SetStopped(true);
        agent->ResetPath();
    }
    enemy.ReplaceMoving(0);
    enemy.enemy()->shootingPointTarget = nullptr;
    // Empty hands throw nothing, and the state then changes through the holdsBall fact in the
    // snapshot.
    if (GameEntity* ball = HeldBall(enemy)) Throw(enemy, *ball);
}

void EnemyBehaviourSystem::Throw(GameEntity& enemy, GameEntity& ball) {
    // Facing comes first because the throw follows the character's forward direction.
    FaceBasket(enemy);
    BallObjects::Unparent(ball);
    // A kinematic body ignores velocity changes, so this must come before the pushes below.
    BallObjects::SetKinematic(ball, false);
    if (ball.hasTakeoverBall()) ball.RemoveTakeoverBall();
    // Read after unparenting, so the recorded start is where the ball leaves the hands.
    const engine::Vector3 start = PositionOf(ball);
    if (ball.hasFiredBall()) ball.RemoveFiredBall();
    ball.AddFiredBall(start, &enemy);
    BallObjects::SetColliderEnabled(ball, false);
    BallObjects::SetColliderRadius(ball, _ballConfig->ballColliderRadiusOnCollectible);
    const engine::Transform* t = TransformOf(enemy);
    const engine::Vector3 v = (t ? t->Forward() : engine::math::Forward) * _inputConfig->shootPowerBase;
    BallObjects::AddVelocityChange(ball, v);
    // The upward push is worked out from the forward velocity and added as a second change,
    // leaving the horizontal part as it was.
    const float u = ShotRules::GetUpForceModifiers(v, _inputConfig->minSpeedForUpForce, _inputConfig->maxSpeedForUpForce,
                                                   _inputConfig->upForceFactor);
    if (u > 0) BallObjects::AddVelocityChange(ball, engine::Vector3(0, u, 0));
    if (GameEntity* magnet = _contexts.game.ballMagnetEntity()) {
        if (ball.hasBasketMagneticBall()) ball.RemoveBasketMagneticBall();
        ball.AddBasketMagneticBall(magnet, PositionOf(enemy), &enemy);
    }
    _contexts.fact.CreateEntity()->AddBallShot(&enemy, ShotKind::BasketMagnet, PositionOf(enemy));
    if (ball.hasActiveBall()) ball.RemoveActiveBall();
    // Emptied last: the hands are known to exist because the ball was found through them, and the
    // next snapshot then sees no held ball.
    enemy.hands()->ball = nullptr;
}

void EnemyBehaviourSystem::ChasingOpponent(GameEntity& enemy) {
    GameEntity* player = _contexts.game.playerEntity();
    if (!player) return;
    const engine::Vector3 p = PositionOf(*player);
    const engine::Vector3 self = PositionOf(enemy);
    engine::Vector3 d(p.x - self.x, 0, p.z - self.z);
    // Standing on the player gives no direction, so the offset becomes zero. Otherwise, with the
    // enemy at x = 0, the player at x = 4 and an extra distance of 2, the destination is x = 6.
    d = engine::math::Magnitude(d) > 1e-5f ? engine::math::Normalize(d) : engine::Vector3(0);
    // Runs through the player, so it arrives at speed.
    if (engine::NavMeshAgent* agent = AgentOf(enemy))
        agent->SetDestination(p + d * _movementConfig->strikeAttackExtraDistance);
    RecordSpeed(enemy);
}

} // namespace Velmora
