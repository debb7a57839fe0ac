/*
 * Shows a character's ball count as real objects and moves them between column, hands and field.
 * The BallStack component holds the count, while _stackedBalls holds the pooled objects that stand
 * for it; changes made here edit the component in place, so they do not trigger a rebuild. Reloads
 * and scattering finish in timers, which hold entity references and look again at what is still
 * alive when they fire.
 */
#include "game/gameplay/balls/BallStackBehaviour.h"

#include "ecsgen/Contexts.h"
#include "ecsgen/Entities.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "game/common/pooling/IObjectPoolService.h"
#include "game/ecs/binding/SceneObjectEntity.h"
#include "game/flow/timers/TimerService.h"
#include "game/gameplay/balls/BallConfig.h"
#include "game/gameplay/balls/BallObjects.h"
#include "game/gameplay/takeover/PushedCause.h"

namespace Velmora {

void BallStackBehaviour::Init(IObjectPoolService& objectPoolService, BallConfig& ballConfig, TimerService& timerService) {
    _objectPoolService = &objectPoolService;
    _ballConfig = &ballConfig;
    _timerService = &timerService;
}

// Runs at each binding, so it starts from an empty column and adds BallStack and Hands where the
// entity lacks them. OnBallStack treats a null _contexts as not yet bound.
void BallStackBehaviour::OnEntityCreated(Contexts& contexts, SceneObjectEntity& binding) {
    _contexts = &contexts;
    GameEntity* self = binding.Entity();
    _thisEntity = self;
    _stackedBalls.clear();
    if (!self->hasBallStack()) self->AddBallStack({});
    if (!self->hasHands()) self->AddHands(nullptr);
    self->AddBallStackListener(this);
    self->AddAnyFiredBallListener(this);
    self->AddPushedListener(this);
}

void BallStackBehaviour::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    // Reload timers still pending compare their character with this reference, so clearing it
    // turns them into no-ops.
    _thisEntity = nullptr;
    _stackedBalls.clear();
}

// Gets a carried ball from the pool and returns its entity, or null when there is no template or
// no entity is bound to the object. The collider and body are registered if the entity lacks them,
// because the BallObjects helpers work through those components.
GameEntity* BallStackBehaviour::TakeCarriedBall(const engine::Vector3& position) {
    if (!_ballConfig->ballStackPrefab) return nullptr;
    engine::SceneObject& object = _objectPoolService->Create(_ballConfig->ballStackPrefab, position, engine::math::Identity());
    GameEntity* ball = _contexts->game.GetEntityWithSceneObject(&object);
    if (!ball) return nullptr;
    if (auto* collider = object.GetComponent<engine::SphereCollider>(); collider && !ball->hasSphereCollider())
        ball->AddSphereCollider(collider);
    if (auto* body = object.GetComponent<engine::Rigidbody>(); body && !ball->hasRigidBody()) ball->AddRigidBody(body);
    return ball;
}

// Gives the column back to the pool, skipping balls whose entity is gone or whose object is
// already inactive. The list itself is left as it was; both callers clear it.
void BallStackBehaviour::ReturnStackedBalls() {
    for (const auto& ref : _stackedBalls)
        if (GameEntity* ball = ref.Get(); ball && ball->hasSceneObject() && ball->sceneObject()->instance->ActiveSelf())
            _objectPoolService->Destroy(*ball->sceneObject()->instance);
}

void BallStackBehaviour::OnBallStack(GameEntity* entity, const std::vector<ecs::EntityRef<GameEntity>>& stack) {
    if (!_contexts || !stackedBallsParent || !entity) return;
    ReturnStackedBalls();
    _stackedBalls.clear();
    const engine::Vector3 base = stackedBallsParent->Position();
    for (std::size_t i = 0; i < stack.size(); ++i) {
        // The first ball sits one step above the parent: with a spacing of 0.45 three balls are at
        // 0.45, 0.9 and 1.35.
        const engine::Vector3 at = base + engine::math::Up * (static_cast<float>(i + 1) * spaceBetween);
        GameEntity* ball = TakeCarriedBall(at);
        if (!ball) continue;
        BallObjects::ParentTo(*ball, *stackedBallsParent, true);
        if (ball->hasBall()) {
            BallObjects::SetTrailShown(ball->ball()->ballTrail, false);
            ball->ball()->lastOwner = entity;
        }
        BallObjects::SetKinematic(*ball, true);
        _stackedBalls.emplace_back(ball);
    }
    // Comes after the loop because the reload pops an entry from the entity's stack, which may be
    // the very list being walked.
    if (entity->hasHands() && !entity->hands()->ball.Get()) ReloadActiveBall();
}

// Moves the lowest column ball into the hands. With three carried and empty hands, the result is
// one held, two in the column and two in the stack. Callers check that the hands are empty; this
// method does not.
void BallStackBehaviour::ReloadActiveBall() {
    GameEntity* self = _thisEntity.Get();
    if (!self || _stackedBalls.empty() || !activeBallParent) return;
    GameEntity* b = _stackedBalls.front().Get();
    _stackedBalls.erase(_stackedBalls.begin());
    if (!b || !b->hasSceneObject()) return;
    // The world pose is not kept here, and the zero local position then puts the ball exactly at
    // the hands.
    BallObjects::ParentTo(*b, *activeBallParent, false);
    b->sceneObject()->instance->GetTransform().SetLocalPosition(engine::Vector3(0));
    b->AddActiveBall(self);
    BallObjects::SetKinematic(*b, true);
    BallObjects::SetColliderRadius(*b, self->hasEnemy() ? _ballConfig->ballColliderRadiusInEnemyHands
                                                        : _ballConfig->ballColliderRadiusInPlayerHands);
    self->ReplaceHands(b);
    if (!b->hasTakeoverBall()) b->AddTakeoverBall(0);
    // In place: the stack's count follows what is carried, and nobody must rebuild for it.
    if (self->hasBallStack() && !self->ballStack()->stack.empty()) self->ballStack()->stack.pop_back();
}

// Slides one column ball down by one step; an index outside the column is ignored.
void BallStackBehaviour::MoveBallsDown(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _stackedBalls.size()) return;
    GameEntity* ball = _stackedBalls[static_cast<std::size_t>(index)].Get();
    if (!ball || !ball->hasSceneObject()) return;
    engine::SceneObject& object = *ball->sceneObject()->instance;
    // A slide still running on this ball is stopped first, so that two moves do not drive the same
    // transform.
    engine::TweenEngine::Of(GetEngine()).Kill(object);
    engine::tweens::LocalMove(object.GetTransform(), engine::Vector3(0, -spaceBetween, 0), ColumnMoveDuration)->SetRelative();
}

// Hears shots by anyone, not just this character; empty hands are what make it act.
void BallStackBehaviour::OnAnyFiredBall(GameEntity*, const engine::Vector3&, GameEntity*) {
    GameEntity* self = _thisEntity.Get();
    if (!self || (self->hasHands() && self->hands()->ball.Get())) return;
    const float delay = self->hasEnemy() ? EnemyReloadDelay : PlayerReloadDelay;
    ecs::EntityRef<GameEntity> selfRef = self;
    _timerService->SetTimer(delay, [this, selfRef] {
        GameEntity* character = selfRef.Get();
        // After the delay the character may be gone, or this behaviour may be bound to another
        // entity.
        if (!character || !character->hasHands() || _thisEntity.Get() != character) return;
        // Checked again because a pickup during the delay can already have filled the hands
        // through OnBallStack.
        if (!character->hands()->ball.Get()) ReloadActiveBall();
        for (std::size_t i = 0; i < _stackedBalls.size(); ++i) MoveBallsDown(static_cast<int>(i));
    });
}

// Swaps the column for the same number of fresh pooled balls, released as loose physics objects at
// the column's base. They cannot be picked until their timer fires.
void BallStackBehaviour::OnPushed(GameEntity* entity, PushedCause pushedCause) {
    GameEntity* self = _thisEntity.Get();
    if (!self || self != entity || !stackedBallsParent) return;
    const std::size_t count = _stackedBalls.size();
    ReturnStackedBalls();
    GameEntity* player = _contexts->game.playerEntity();
    // The full offset, not a direction, so the push grows with distance: an opponent at x 2 and a
    // player at x 5 give a force of 3 along x. For the player itself it is zero.
    const engine::Vector3 towardsPlayer =
        player && player->hasTransform() && self->hasTransform()
            ? player->transform()->instance->Position() - self->transform()->instance->Position()
            : engine::Vector3(0);
    for (std::size_t i = 0; i < count; ++i) {
        GameEntity* ball = TakeCarriedBall(stackedBallsParent->Position());
        if (!ball) continue;
        ecs::EntityRef<GameEntity> ref = ball;
        // Holds a reference rather than the pointer, as the ball may be gone within the delay.
        _timerService->SetTimer(ScatterPickableDelay, [ref] {
            if (GameEntity* b = ref.Get()) {
                b->isCollectible(true);
                b->isPickableBall(true);
                BallObjects::SetColliderEnabled(*b, true);
            }
        });
        if (ball->hasBall()) BallObjects::SetTrailShown(ball->ball()->ballTrail, false);
        ball->isCollectible(false);
        ball->isPickableBall(false);
        BallObjects::SetColliderEnabled(*ball, false);
        BallObjects::SetColliderRadius(*ball, _ballConfig->ballColliderRadiusOnCollectible);
        BallObjects::SetKinematic(*ball, false);
        if (ball->hasRigidBody() && ball->rigidBody()->value)
            ball->rigidBody()->value->AddForce(towardsPlayer, engine::ForceMode::Force);
    }
    // After a push of another cause the held ball stays in the hands.
    if (pushedCause == PushedCause::KnockoutBall) DropHeldBall(*self);
    _stackedBalls.clear();
    // Emptied without a Replace, so no rebuild follows.
    if (self->hasBallStack()) self->ballStack()->stack.clear();
}

// Releases the held ball as if it had been fired, with this character as its owner, and makes it
// pickable without a delay.
void BallStackBehaviour::DropHeldBall(GameEntity& self) {
    GameEntity* ball = self.hasHands() ? self.hands()->ball.Get() : nullptr;
    if (!ball) return;
    BallObjects::Unparent(*ball);
    BallObjects::SetKinematic(*ball, false);
    if (ball->hasTakeoverBall()) ball->RemoveTakeoverBall();
    // Read after Unparent, which keeps the world pose, so the shot starts where the hands held the
    // ball.
    const engine::Vector3 position = ball->hasSceneObject() ? ball->sceneObject()->instance->GetTransform().Position()
                                                            : engine::Vector3(0);
    if (ball->hasFiredBall()) ball->RemoveFiredBall();
    ball->AddFiredBall(position, &self);
    BallObjects::SetColliderRadius(*ball, _ballConfig->ballColliderRadiusOnCollectible);
    if (ball->hasBall()) BallObjects::SetTrailShown(ball->ball()->ballTrail, false);
    // Must go, since Pick refuses a ball that has ActiveBall.
    if (ball->hasActiveBall()) ball->RemoveActiveBall();
    GameEntity* player = _contexts->game.playerEntity();
    if (player && player->hasTransform() && self.hasTransform())
        BallObjects::AddVelocityChange(*ball, player->transform()->instance->Position() -
                                                  self.transform()->instance->Position());
    ball->isCollectible(true);
    ball->isPickableBall(true);
    BallObjects::SetColliderEnabled(*ball, true);
    // Empty hands let the next shot start a reload.
    self.hands()->ball = nullptr;
}

} // namespace Velmora
