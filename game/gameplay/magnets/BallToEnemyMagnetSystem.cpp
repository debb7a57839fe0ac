/*
 * Drives knockout shots at their target by rewriting their velocity on each run. Execute takes the
 * balls from a group that requires all three knockout components, and Steer aims, decides on
 * release and launches through MagnetMath. Release strips two of those components, which takes the
 * ball out of the group, so the push in that same call is its last.
 */
#include "game/gameplay/magnets/BallToEnemyMagnetSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/input/InputConfig.h"
#include "game/gameplay/magnets/MagnetMath.h"

namespace Velmora {

BallToEnemyMagnetSystem::BallToEnemyMagnetSystem(Contexts& contexts)
    : _contexts(contexts),
      _group(contexts.game.GetGroup(
          GameMatcher::AllOf({GameMatcher::EnemyMagneticBall(), GameMatcher::FiredBall(), GameMatcher::KnockoutBall()}))) {}

void BallToEnemyMagnetSystem::Init(InputConfig& inputConfig, engine::PhysicsWorld& world) {
    _inputConfig = &inputConfig;
    _world = &world;
}

void BallToEnemyMagnetSystem::Execute() {
    if (!InGameplay(_contexts.meta)) return;
    // Iterates over a copy, since Steer may take the ball out of the group.
    _group.GetEntities(_buffer);
    for (GameEntity* ball : _buffer) Steer(*ball);
}

void BallToEnemyMagnetSystem::Steer(GameEntity& ball) {
    GameEntity* target = ball.enemyMagneticBall()->target.Get();
    if (!ball.hasSceneObject() || !ball.hasRigidBody() || !ball.rigidBody()->value) return;
    const BallEnemyMagnetSystem& tuning = _inputConfig->ballToEnemyMagnetSystem;
    engine::Transform& t = ball.sceneObject()->instance->GetTransform();
    const engine::Vector3 p = t.Position();
    // The height of 1.5 is added to either source. A target at height 0 is aimed at 1.5, and so is
    // a stored position at height 0 when the target or its transform is gone.
    const engine::Vector3 a = (target && target->hasTransform() ? target->transform()->instance->Position()
                                                                : ball.enemyMagneticBall()->targetTempPosition) +
                              engine::Vector3(0, 1.5f, 0);
    const engine::Vector3 s = ball.firedBall()->startPosition;
    // The aim point follows the target, so closeness and elevation can change during the flight.
    const float k = MagnetMath::Closeness(engine::math::Distance(s, a), tuning.maxMagnetShootDistance);
    const float c = engine::math::Distance(p, a);
    // A lost target releases the ball at any distance. Testing it before hasPushed also keeps the
    // null pointer from being used.
    if (c < tuning.minDistanceToRemoveMagnetableBall || !target || target->hasPushed()) {
        ball.RemoveEnemyMagneticBall();
        // BallMagnetSystem skips balls with either knockout mark, so clearing both lets a
        // remaining basket magnet take over.
        ball.isKnockoutBall(false);
        if (ball.hasBall()) BallObjects::SetTrailShown(ball.ball()->knockoutTrail, false);
    }
    t.LookAt(a);
    const float theta = MagnetMath::Elevation(tuning.ZYAngleAtMaxDistance, tuning.ZYAngleNearBasket, k);
    const float v = MagnetMath::LaunchSpeed(c, theta, _world->Gravity().y);
    const engine::Vector3 local = MagnetMath::LocalLaunch(theta, v, tuning.ballVelocityMultiplier);
    engine::Rigidbody& body = *ball.rigidBody()->value;
    body.SetRotation(t.Rotation());
    // With multiplier 1, an arc speed of 10 becomes 20, which makes the shot flatter and faster
    // than the computed arc.
    body.SetVelocity(2.0f * t.TransformVector(local));
}

} // namespace Velmora
