/*
 * Guides thrown balls to the basket by overwriting their velocity on each run. Execute decides
 * which balls are steered, dropped or left alone, and Steer computes one ball's launch through
 * MagnetMath and writes it to the rigid body. The BasketMagneticBall component holds the throw's
 * owner and start position, and removing it ends the steering.
 */
#include "game/gameplay/magnets/BallMagnetSystem.h"

#include "ecsgen/Components.h"
#include "ecsgen/Entities.h"
#include "ecsgen/Matchers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/shared/GameState.h"
#include "game/gameplay/magnets/MagnetMath.h"

namespace Velmora {

BallMagnetSystem::BallMagnetSystem(Contexts& contexts)
    : _contexts(contexts), _group(contexts.game.GetGroup(GameMatcher::BasketMagneticBall())) {}

void BallMagnetSystem::Init(InputConfig& inputConfig, engine::PhysicsWorld& world) {
    _inputConfig = &inputConfig;
    _world = &world;
}

void BallMagnetSystem::Execute() {
    if (!InGameplay(_contexts.meta)) return;
    GameEntity* magnet = _contexts.game.ballMagnetEntity();
    const bool basketMoving = _contexts.game.hasBasketObject() && _contexts.game.basketObject()->isInMotion;
    // Works on a copy of the group, because removing BasketMagneticBall below changes the group's
    // membership during the loop.
    _group.GetEntities(_buffer);
    for (GameEntity* ball : _buffer) {
        // Knockout steering has priority. Such a ball keeps its basket magnet even while the
        // basket moves, as this test comes before the cancelling.
        if (ball->hasEnemyMagneticBall() || ball->isKnockoutBall()) continue;
        if (basketMoving) {
            ball->RemoveBasketMagneticBall();
            continue;
        }
        // Without a magnet point the ball keeps its component and flies on by physics alone.
        if (!magnet || !magnet->hasTransform()) continue;
        Steer(*ball, magnet->transform()->instance->Position());
    }
}

void BallMagnetSystem::Steer(GameEntity& ball, const engine::Vector3& m) {
    if (!ball.hasSceneObject() || !ball.hasRigidBody() || !ball.rigidBody()->value) return;
    GameEntity* owner = ball.basketMagneticBall()->lastOwner.Get();
    // A ball whose owner is gone takes the opponent's tuning.
    _magnetSystem = owner && owner->isPlayer() ? _inputConfig->playerMagnetSystemConfigData : _inputConfig->enemyBallMagnetSystem;
    engine::Transform& t = ball.sceneObject()->instance->GetTransform();
    const engine::Vector3 p = t.Position();
    const engine::Vector3 s = ball.basketMagneticBall()->startPosition;
    GameEntity* basket = _contexts.game.basketEntity();
    const engine::Vector3 b = basket && basket->hasTransform() ? basket->transform()->instance->Position() : m;

    // Measured from where the throw began, not from the ball's present place, so the elevation
    // stays the same during the flight while the basket stands still.
    const float k = MagnetMath::Closeness(engine::math::Distance(s, b), _magnetSystem.maxMagnetShootDistance);
    const float a = MagnetMath::AngleToZ(m.x - p.x, m.z - p.z);
    const float d = engine::math::Distance(p, m);
    const float release = MagnetMath::ReleaseDistance(_magnetSystem.minDistanceToRemoveMagnetableBall,
                                                      _magnetSystem.maxDistanceToRemoveMagnetableBall,
                                                      _magnetSystem.minStartPositionAngle, a);
    // No return here: the values needed below were copied beforehand, so the last push still
    // happens.
    if (d < release) ball.RemoveBasketMagneticBall();

    // The turn must precede TransformVector, which uses this orientation to bring the local launch
    // into world space. At 30 degrees, speed 10 and multiplier 1, the local launch is about (0, 5,
    // 8.66).
    t.LookAt(m);
    const float theta = MagnetMath::Elevation(_magnetSystem.ZYAngleAtMaxDistance, _magnetSystem.ZYAngleNearBasket, k);
    const float v = MagnetMath::LaunchSpeed(d, theta, _world->Gravity().y);
    const engine::Vector3 local = MagnetMath::LocalLaunch(theta, v, _magnetSystem.ballVelocityMultiplier);
    engine::Rigidbody& body = *ball.rigidBody()->value;
    body.SetRotation(t.Rotation());
    body.SetVelocity(t.TransformVector(local));
}

} // namespace Velmora
