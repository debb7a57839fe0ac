/*
 * Turns a swipe into a throw of the active balls the player owns. Execute converts the swipe to a
 * world direction and passes each ball to Throw, which first has Release detach it and record its
 * start, then lets AimKnockout look for an enemy in that direction. After that the ball is either
 * handed to the basket magnet or pushed by Shoot. Both ways announce the throw with a BallShot
 * fact.
 */
#include "game/gameplay/shooting/PlayerBallShootingSystem.h"

#include <cmath>

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/camera/CameraService.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/movement/MovementConfig.h"
#include "game/gameplay/shooting/ShotKind.h"
#include "game/gameplay/shooting/ShotRules.h"

namespace Velmora {
namespace {

// Degrees between two vectors; 0 when either is too short to give a direction.
float AngleBetween(const engine::Vector3& a, const engine::Vector3& b) {
    const float lengths = engine::math::Magnitude(a) * engine::math::Magnitude(b);
    if (lengths < 1e-15f) return 0;
    // Rounding can bring the quotient slightly above 1, where acos returns NaN, hence the clamp.
    // Perpendicular vectors have a dot product of 0 and give 90 degrees.
    return std::acos(engine::math::Clamp(engine::math::Dot(a, b) / lengths, -1, 1)) * 57.29578f;
}

} // namespace

PlayerBallShootingSystem::PlayerBallShootingSystem(Contexts& contexts)
    : ecs::ReactiveSystem<InputEntity>(contexts.input, InputMatcher::Swipe().Added()),
      _contexts(contexts),
      _activeBalls(contexts.game.GetGroup(GameMatcher::ActiveBall())) {}

// Has to be called before the first swipe is handled; the pointers are used without a test and the
// objects stay owned by the caller.
void PlayerBallShootingSystem::Init(MovementConfig& movementConfig, InputConfig& inputConfig, BallConfig& ballConfig,
                                    CameraService& cameraService, engine::PhysicsWorld& world) {
    _movementConfig = &movementConfig;
    _inputConfig = &inputConfig;
    _ballConfig = &ballConfig;
    _cameraService = &cameraService;
    _world = &world;
}

void PlayerBallShootingSystem::Execute(std::vector<InputEntity*>&) {
    if (!InGameplay(_contexts.meta)) return;
    GameEntity* player = _contexts.game.playerEntity();
    // The swipe is checked again because it may have been removed between being collected and this
    // run.
    if (!player || player->hasStrikeAttack() || player->isFalling() || !_contexts.input.hasSwipe()) return;
    if (!player->hasTransform()) return;
    // The velocity detector's swipes are pixels per second: any swipe longer than 1 is a full one.
    engine::Vector2 s = _contexts.input.swipe()->direction;
    // A swipe of (300, 400) becomes (0.6, 0.8), while (0.3, 0.4) keeps its length of 0.5 and
    // throws half as hard.
    if (engine::math::Magnitude(s) > 1) s = engine::math::Normalize(s);
    const engine::Vector3 w =
        _cameraService->TransformDirection(engine::Vector3(s.x, 0, s.y), player->transform()->instance->Position());
    // Iterates over a copy, because Release removes ActiveBall and so changes the group during the
    // loop.
    _activeBalls.GetEntities(_buffer);
    for (GameEntity* ball : _buffer)
        if (ball->hasActiveBall() && ball->activeBall()->owner.Get() == player && !Throw(*ball, *player, w)) return;
}

// Must run before the rest of Throw, which reads the start position from the FiredBall added here.
// The ball is unparented and made non-kinematic so that it can move on its own.
void PlayerBallShootingSystem::Release(GameEntity& ball, GameEntity& player) {
    BallObjects::Unparent(ball);
    BallObjects::SetKinematic(ball, false);
    if (ball.hasTakeoverBall()) ball.RemoveTakeoverBall();
    if (player.hasCharacterScoreOverride()) {
        // The multiplier is copied to the ball, so the throw keeps it even if the player loses the
        // override while the ball is in flight.
        const std::int32_t multiplier = player.characterScoreOverride()->scoreMultiplier;
        if (ball.hasBallScoreMultiplier()) ball.ReplaceBallScoreMultiplier(multiplier);
        else ball.AddBallScoreMultiplier(multiplier);
        if (ball.hasBall()) BallObjects::SetTrailStartColor(ball.ball()->ballTrail, ball.ball()->scoreMultiplierTrailColor);
    }
    const engine::Vector3 start = ball.hasSceneObject() ? ball.sceneObject()->instance->GetTransform().Position()
                                                        : engine::Vector3(0);
    // A FiredBall left from an earlier throw is dropped, so the start position and the thrower
    // belong to this one.
    if (ball.hasFiredBall()) ball.RemoveFiredBall();
    ball.AddFiredBall(start, &player);
    BallObjects::SetColliderEnabled(ball, false);
    BallObjects::SetColliderRadius(ball, _ballConfig->ballColliderRadiusOnCollectible);
    // Directly: nobody must react to the hands emptying before the throw is announced.
    if (player.hasHands()) player.hands()->ball = nullptr;
    ball.RemoveActiveBall();
}

void PlayerBallShootingSystem::AimKnockout(GameEntity& ball, const engine::Vector3& w, const engine::Vector3& p) {
    _world->OverlapSphere(p, _movementConfig->knockoutMagnetMinDistToShoot, EnemyHitLayerMask, true,
                          MaxKnockoutCandidates, _hits);
    for (const engine::OverlapHit& hit : _hits) {
        // Skips colliders that are gone or belong to no entity, and targets that are already down,
        // attacking or falling.
        if (!hit.collider || hit.collider->IsDestroyed()) continue;
        GameEntity* target = _contexts.game.GetEntityWithCollider(hit.collider);
        if (!target || target->hasPushed() || target->hasStrikeAttack() || target->isFalling()) continue;
        const engine::Vector3 at = hit.collider->GetTransform().Position();
        // The first hit within the angle wins, in the order the overlap returns them, not the
        // nearest: once EnemyMagneticBall is set, later hits fail this test.
        if (AngleBetween(w, at - p) < _inputConfig->ballToEnemyMagnetSystem.angleToShootKnockout &&
            !ball.hasEnemyMagneticBall()) {
            ball.AddEnemyMagneticBall(target, at);
            ball.isKnockoutBall(true);
        }
    }
}

// Returns false when the basket magnet takes the ball, which makes Execute leave the remaining
// balls alone, and true after a free throw.
bool PlayerBallShootingSystem::Throw(GameEntity& ball, GameEntity& player, const engine::Vector3& w) {
    Release(ball, player);
    const engine::Vector3 p = player.hasTransform() ? player.transform()->instance->Position() : engine::Vector3(0);
    AimKnockout(ball, w, p);

    if (GameEntity* magnet = _contexts.game.ballMagnetEntity(); magnet && magnet->hasTransform()) {
        const engine::Vector3 m = magnet->transform()->instance->Position();
        // The height difference is left out, so a high basket is not harder to aim at. With the
        // player at the origin, the magnet at (0, 3, 4) and a throw along +z, the angle is 0
        // instead of about 37 degrees.
        const float beta = AngleBetween(w, engine::Vector3(m.x - p.x, 0, m.z - p.z));
        const engine::Vector3 ballPosition = ball.firedBall()->startPosition;
        // Both must hold: the aim is close enough, and the ball's start, not the player, lies
        // within reach of the magnet, height included.
        if (beta < _inputConfig->playerMagnetSystemConfigData.minStartPositionAngle &&
            engine::math::Distance(ballPosition, m) < MaxBasketMagnetDistance) {
            ball.AddBasketMagneticBall(magnet, p, &player);
            // A ball with a knockout target is announced as Knockout even when the basket magnet
            // takes it. No velocity is added on this path.
            _contexts.fact.CreateEntity()->AddBallShot(&player, ball.isKnockoutBall() ? ShotKind::Knockout : ShotKind::BasketMagnet, p);
            return false;
        }
    }
    _contexts.fact.CreateEntity()->AddBallShot(&player, ball.isKnockoutBall() ? ShotKind::Knockout : ShotKind::Free, p);
    Shoot(ball, w);
    return true;
}

void PlayerBallShootingSystem::Shoot(GameEntity& ball, const engine::Vector3& w) {
    const engine::Vector3 v = w * _inputConfig->shootPowerBase;
    // A swipe without direction gives no push; the ball has still been released and announced by
    // then.
    if (engine::math::SqrMagnitude(v) == 0.0f) return;
    BallObjects::AddVelocityChange(ball, v);
    // The lift depends on the throw velocity alone. With a shootPowerBase of 10, a direction of
    // (0.6, 0, 0.8) gives (6, 0, 8), a speed of 10, from which the upward part is computed.
    const float u = GetUpForceModifiers(v);
    if (u > 0) BallObjects::AddVelocityChange(ball, engine::Vector3(0, u, 0));
}

// The formula lives in ShotRules; this supplies the configured speed limits and factor.
float PlayerBallShootingSystem::GetUpForceModifiers(const engine::Vector3& velocity) const {
    return ShotRules::GetUpForceModifiers(velocity, _inputConfig->minSpeedForUpForce, _inputConfig->maxSpeedForUpForce,
                                          _inputConfig->upForceFactor);
}

float PlayerBallShootingSystem::GetSpeedModifier(float speed) const {
    return ShotRules::GetSpeedModifier(speed, _inputConfig->minSpeedForUpForce, _inputConfig->maxSpeedForUpForce);
}

} // namespace Velmora
