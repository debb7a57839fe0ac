/*
 * Drives one ball through its flight, landing and loss, as polled from Tick. The entity binding
 * supplies the entity that Tick reads, and Init must have run before the first Tick on a bound
 * ball. Apart from that, the behaviour keeps the object the ball first hung from, for code that
 * reparents it.
 */
#include "game/gameplay/balls/BallBehaviour.h"

#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/ecs/binding/SceneObjectEntity.h"
#include "game/shared/GameState.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/shooting/ShotRules.h"

namespace Velmora {

void BallBehaviour::Init(Contexts& contexts, IObjectPoolService& objectPoolService) {
    _contexts = &contexts;
    _objectPoolService = &objectPoolService;
}

void BallBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& binding) { _entity = binding.Entity(); }

void BallBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity&) { _entity = nullptr; }

// The first call counts and later ones are ignored, since by then the parent may be a character's
// hands. The flag is separate from the reference because a ball without a parent also has a valid
// answer: null.
void BallBehaviour::RememberHome() {
    if (_homeKnown) return;
    engine::Transform* parent = GetTransform().Parent();
    _home.Reset(parent ? &parent->GetSceneObject() : nullptr);
    _homeKnown = true;
}

engine::Transform* BallBehaviour::HomeParent() const {
    engine::SceneObject* home = _home.Get();
    return home ? &home->GetTransform() : nullptr;
}

void BallBehaviour::Tick() {
    GameEntity* ball = _entity.Get();
    if (!ball || !ball->hasSceneObject() || !ball->hasRigidBody() || !ball->rigidBody()->value) return;
    if (!InGameplay(_contexts->meta)) return;
    engine::Rigidbody& body = *ball->rigidBody()->value;
    const engine::Vector3 position = GetTransform().Position();

    if (position.y < -2) {
        // A held ball is left alone, whatever its height.
        if (ball->hasActiveBall()) return;
        // Flagged before the return to the pool, because BallRespawnSystem waits for OutOfMap to
        // be removed and so it has to be there first.
        ball->isOutOfMap(true);
        _objectPoolService->Destroy(GetSceneObject());
        return;
    }
    if (!ball->hasFiredBall()) return;
    if (ball->hasBall()) {
        BallObjects::SetTrailShown(ball->ball()->knockoutTrail, ball->isKnockoutBall());
        BallObjects::SetTrailShown(ball->ball()->ballTrail, !ball->isKnockoutBall());
    }
    const engine::Vector3 velocity = body.Velocity();
    // Squared length against squared limit, which spares the root; a slower ball stays in flight.
    if (engine::math::SqrMagnitude(velocity) <= 1) return;
    if (!ShotRules::MovesDownward(velocity)) return;
    GameEntity* detector = _contexts->game.scoreDetectorEntity();
    if (!detector || !detector->hasTransform()) return;
    // With the detector at height 3, the ball must be under 2.5.
    if (position.y >= detector->transform()->instance->Position().y - 0.5f) return;

    ball->RemoveFiredBall();
    ball->isCollectible(true);
    ball->isPickableBall(true);
    BallObjects::SetColliderEnabled(*ball, true);
    if (ball->hasBallScoreMultiplier()) {
        if (ball->hasBall()) BallObjects::SetTrailStartColor(ball->ball()->ballTrail, ball->ball()->originalTrailColor);
        ball->RemoveBallScoreMultiplier();
    }
}

} // namespace Velmora
